# USZKODZENIA: faults of a receiver, their symptoms on the screen and in the sound,
# and the blocks to suspect. The block diagram USZBLOK leads to the pages of the faults.

section 1
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 14
  TEXT ~USZKODZENIA ODBIORNIKA~ - od objawu do uszkodzonego bloku
  TEXT Każdy blok odbiornika zostawia na ekranie i w głośniku własny ślad.
  MOVE_PEN 20, 70
  PICTURE USZBLOK.CGV
  MOVE_PEN 64, 86
  TEXT Głowica
  MOVE_PEN 190, 86
  TEXT Wzm. p.cz.
  MOVE_PEN 304, 86
  TEXT Detektor
  MOVE_PEN 430, 86
  TEXT Wzm. wizji
  MOVE_PEN 548, 86
  TEXT Ekran
  MOVE_PEN 428, 146
  TEXT Dekoder
  MOVE_PEN 430, 206
  TEXT Tor fonii
  MOVE_PEN 306, 266
  TEXT Separat.
  MOVE_PEN 426, 266
  TEXT Odch. pion.
  MOVE_PEN 430, 326
  TEXT Odch. poz.
  MOVE_PEN 64, 326
  TEXT Zasilacz
  SET_VARIABLE 6=2
  SET_VARIABLE 7=6
  SET_VARIABLE 8=8
  SET_VARIABLE 9=5
  SET_VARIABLE 10=3
  SET_VARIABLE 11=2
  SET_VARIABLE 12=2
  SET_VARIABLE 1=9
  SET_VARIABLE 2=9
  MOVE_PEN 24, 362
  TEXT Prawy przycisk na bloku: objawy jego uszkodzenia. Lewy: strona
  TEXT o tym uszkodzeniu. Zawsze zaczynaj od pytania: ~co działa~?
  TEXT Jest dźwięk? Jest raster (jasny ekran)? Jest obraz, choć bez barw?
  END_OF_PAGE

page 2
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 14
  TEXT ~Ciemny ekran - brak rastra~
  TEXT Raster to jasna, pusta powierzchnia ekranu, którą rysuje strumień
  TEXT elektronów, gdy działa odchylanie i kineskop ma wysokie napięcie.
  # a dark screen beside a lit raster
  RECTANGLE 60, 80, 260, 230
  FILLED_BAR 70, 90, 250, 220
  RECTANGLE 340, 80, 540, 230
  CALC_A 0
  REPEAT 30
    LINE 350, 92+%A*4, 530, 93+%A*4
    CALC_A %A+1
  END_REPEAT
  MOVE_PEN 84, 236
  TEXT brak rastra
  MOVE_PEN 356, 236
  TEXT raster (same linie)
  MOVE_PEN 24, 270
  TEXT Gdy ~nie ma dźwięku~ i nie świeci dioda - szukaj w ~zasilaczu~:
  TEXT bezpiecznik, prostownik, stabilizator, przerwa w kablu sieciowym.
  TEXT Gdy ~dźwięk jest~, a ekran ciemny - winny jest stopień odchylania
  TEXT poziomego: z jego impulsów transformator ~powielacz~ wytwarza
  TEXT ~wysokie napięcie~ anody kineskopu (ok. 25 kV) i napięcia pomocnicze.
  TEXT Sprawdź też ~żarzenie~ kineskopu - ciemny koniec szyjki to przerwa.
  TEXT Uwaga: kondensatory i anoda trzymają napięcie po wyłączeniu!
  END_OF_PAGE

section 3
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 14
  TEXT ~Pozioma kreska na środku ekranu~
  TEXT Linie są rysowane, ale nic nie przesuwa ich w dół: stoi ~odchylanie~
  TEXT ~pionowe~. Cewki pionowe nie dostają prądu piłokształtnego 50 Hz.
  RECTANGLE 40, 70, 260, 230
  FILLED_BAR 50, 148, 250, 151
  MOVE_PEN 40, 236
  TEXT objaw na ekranie
  # the sawtooth current of the vertical coils: a working stage and a dead one
  LINE 300, 160, 620, 160
  MOVE_PEN 300, 66
  TEXT prąd cewek pionowych (20 ms)
  CALC_A 0
  REPEAT 3
    LINE 310+%A*100, 200, 400+%A*100, 90
    LINE 400+%A*100, 90, 410+%A*100, 200
    CALC_A %A+1
  END_REPEAT
  LINE 310, 226, 610, 226
  MOVE_PEN 300, 236
  TEXT uszkodzony: prąd stały zero
  MOVE_PEN 24, 270
  TEXT Podejrzani: generator odchylania pionowego, stopień końcowy
  TEXT (tranzystory lub układ scalony), przerwa w cewkach albo ich złączu.
  TEXT Nie zostawiaj długo takiej kreski - ~wypali~ luminofor w jednej linii.
  TEXT Skręć jasność na minimum przed pomiarami.
  TEXT Gdy obraz jest tylko ~ściśnięty~ w pionie albo rozciągnięty u dołu,
  TEXT stopień działa słabo: sprawdź napięcie zasilania, kondensatory
  TEXT sprzężenia i potencjometry amplitudy oraz liniowości.
  END_OF_PAGE

page 4
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 14
  TEXT ~Pionowa kreska i obraz zwężony~
  TEXT Pionowa kreska to brak prądu w cewkach odchylania poziomego, choć
  TEXT wysokie napięcie jest - zdarza się przy przerwie w samych cewkach
  TEXT lub w kondensatorze połączonym z nimi w szereg.
  RECTANGLE 60, 90, 260, 240
  FILLED_BAR 158, 100, 161, 230
  RECTANGLE 340, 90, 540, 240
  RECTANGLE 400, 100, 480, 230
  CALC_A 0
  REPEAT 16
    LINE 404, 106+%A*8, 476, 106+%A*8
    CALC_A %A+1
  END_REPEAT
  MOVE_PEN 84, 246
  TEXT pionowa kreska
  MOVE_PEN 356, 246
  TEXT obraz zwężony w poziomie
  MOVE_PEN 24, 280
  TEXT Częściej stopień poziomy przestaje działać cały: wtedy nie ma
  TEXT wysokiego napięcia i ekran jest ciemny (poprzednia strona).
  TEXT ~Obraz zwężony~ w poziomie, z ciemnymi pasami po bokach, wskazuje
  TEXT na obniżone napięcie zasilania stopnia poziomego lub zwarcie zwojów.
  TEXT Zniekształcenie ~poduszkowe~ boków (wklęsłe krawędzie) to uszkodzony
  TEXT układ korekcji rastra.
  END_OF_PAGE

section 5
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 14
  TEXT ~Obraz płynie - zanik synchronizacji~
  TEXT Generatory odchylania pracują, ale nie trzymają taktu nadajnika.
  # vertical: the picture rolls, a black bar (the blanking) crosses it
  RECTANGLE 40, 64, 260, 214
  FILLED_BAR 41, 120, 259, 134
  CALC_A 0
  REPEAT 12
    LINE 60, 72+%A*4, 240, 72+%A*4
    LINE 60, 142+%A*6, 240, 142+%A*6
    CALC_A %A+1
  END_REPEAT
  # horizontal: the lines fall apart into slanting stripes
  RECTANGLE 340, 64, 560, 214
  CALC_A 0
  REPEAT 7
    LINE 350+%A*26, 208, 380+%A*26, 70
    LINE 356+%A*26, 208, 386+%A*26, 70
    CALC_A %A+1
  END_REPEAT
  MOVE_PEN 40, 220
  TEXT płynie w pionie
  MOVE_PEN 340, 220
  TEXT ukośne pasy w poziomie
  MOVE_PEN 24, 250
  TEXT Obraz ~przesuwa się w górę lub w dół~, a przez ekran wędruje czarny
  TEXT pas wygaszania: zawodzi synchronizacja pionowa (częstotliwość
  TEXT generatora 50 Hz odbiega od impulsów nadajnika albo ich nie ma).
  TEXT Obraz ~rozpada się na ukośne pasy~: zawodzi synchronizacja pozioma
  TEXT (generator 15625 Hz, układ porównania fazy).
  TEXT Gdy oba objawy są naraz - podejrzany jest ~separator~ impulsów
  TEXT synchronizacji albo zbyt słaby sygnał z anteny.
  END_OF_PAGE

page 6
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 14
  TEXT ~Brak koloru~
  TEXT Obraz czarno-biały jest dobry, a barwy znikły. Tor luminancji
  TEXT działa, więc szukamy w torze sygnału ~chrominancji~.
  # a colour bar test picture seen without colour: grey steps only
  # the bars' luminance falls from white to black: white, yellow, cyan, green, ...
  SET_COLOURS 15, 4
  FILLED_BAR 60, 70, 180, 170
  SET_COLOURS 7, 4
  FILLED_BAR 180, 70, 300, 170
  SET_COLOURS 8, 4
  FILLED_BAR 300, 70, 420, 170
  SET_COLOURS 0, 4
  FILLED_BAR 420, 70, 540, 170
  RECTANGLE 60, 70, 540, 170
  CALC_A 1
  REPEAT 7
    LINE 60+%A*60, 70, 60+%A*60, 74
    CALC_A %A+1
  END_REPEAT
  MOVE_PEN 60, 176
  TEXT pasy barwne bez koloru: szarości od bieli do czerni
  MOVE_PEN 24, 210
  TEXT Kolejność sprawdzania:
  TEXT   1. strojenie - przy odstrojeniu p.cz. podnośna wypada z pasma,
  TEXT   2. ~wyłącznik koloru~: wyłącza tor, gdy nie wykryje sygnału
  TEXT      synchronizacji koloru (burst) - np. przy słabym sygnale,
  TEXT   3. generator podnośnej 4,43 MHz i jego kwarc,
  TEXT   4. dekoder: linia opóźniająca 64 us (PAL), demodulatory,
  TEXT   5. przełącznik systemu PAL/SECAM ustawiony na zły system.
  TEXT Barwy są, ale ~pływają~ lub pojawiają się pasy: generator podnośnej
  TEXT nie jest dostrojony do burstu.
  END_OF_PAGE

page 7
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 14
  TEXT ~Złe barwy, plamy barwne~
  TEXT Kolorowy kineskop ma trzy wyrzutnie: R, G i B. Każda ma własny
  TEXT wzmacniacz końcowy wizji.
  SET_COLOURS 4, 0
  FILLED_ELLIPSE 120, 140, 46, 46
  SET_COLOURS 2, 0
  FILLED_ELLIPSE 200, 140, 46, 46
  SET_COLOURS 1, 0
  FILLED_ELLIPSE 160, 200, 46, 46
  SET_COLOURS 0, 4
  RECTANGLE 320, 80, 560, 240
  SET_COLOURS 5, 5
  FILLED_ELLIPSE 370, 120, 40, 26
  SET_COLOURS 3, 3
  FILLED_ELLIPSE 520, 210, 30, 22
  SET_COLOURS 0, 4
  MOVE_PEN 80, 250
  TEXT trzy wyrzutnie R G B
  MOVE_PEN 340, 250
  TEXT plamy w rogach ekranu
  MOVE_PEN 24, 280
  TEXT ~Brak jednej barwy~ (np. obraz w odcieniach fioletu, bo brak zieleni):
  TEXT uszkodzony wzmacniacz końcowy tej barwy lub wyrzutnia kineskopu.
  TEXT ~Jedna barwa dominuje~ i ekran jest zabarwiony: wzmacniacz tej barwy
  TEXT przewodzi za mocno, zwarcie w wyrzutni, rozregulowana ~bieli~.
  TEXT ~Plamy barwne~ przy krawędziach: namagnesowana maska kineskopu.
  TEXT Pomaga pętla rozmagnesowująca (działa przy każdym włączeniu);
  TEXT uszkodzony termistor pętli pozostawia plamy na stałe.
  END_OF_PAGE

section 8
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 14
  TEXT ~Uszkodzenia toru fonii~
  TEXT Obraz jest dobry, a dźwięku nie ma albo jest zniekształcony.
  TEXT W odbiorniku OIRT fonia to druga częstotliwość pośrednia 6,5 MHz,
  TEXT w CCIR 5,5 MHz: sygnał FM wydzielony za detektorem wizji.
  # the sound chain as blocks
  MOVE_PEN 0, 0
  PICTURE USZFONI.CGV
  MOVE_PEN 52, 104
  TEXT p.cz. 6,5
  MOVE_PEN 212, 104
  TEXT detektor FM
  MOVE_PEN 384, 104
  TEXT wzm. m.cz.
  MOVE_PEN 24, 150
  TEXT ~Cisza~: wzmacniacz m.cz., głośnik, regulator siły głosu, zasilanie
  TEXT stopnia końcowego. Dotknięcie wejścia m.cz. (przy włączonym) daje
  TEXT brum - wtedy wzmacniacz działa, a sygnał ginie wcześniej.
  TEXT ~Szum zamiast dźwięku~: odstrojony filtr 6,5 MHz lub detektor FM.
  TEXT ~Brzęczenie 50 Hz~ zmieniające się z treścią obrazu: impulsy
  TEXT wizji przenikają do fonii - zła regulacja detektora, za duży
  TEXT sygnał wejściowy albo norma dźwięku ustawiona na złą.
  TEXT ~Brum sieciowy~ stały: wyschnięte kondensatory filtru zasilacza.
  TEXT Zniekształcenia przy głośnym dźwięku: uszkodzony stopień końcowy
  TEXT lub rozdarta membrana głośnika.
  END_OF_PAGE

page 9
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 14
  TEXT ~Śnieg i duchy - wina sygnału~
  TEXT Zanim rozkręcisz odbiornik, sprawdź antenę i kabel.
  # snow: noise drawn from a sum of sines
  RECTANGLE 40, 60, 260, 210
  CALC_A 0
  REPEAT 300
    CALC_B 150+ABS(SIN(%A*7.31))*100-ABS(COS(%A*3.17))*100
    CALC_C 70+ABS(SIN(%A*1.93+COS(%A*5.3)))*130
    LINE %B, %C, %B+2, %C
    CALC_A %A+1
  END_REPEAT
  # ghost: a bar and its weaker echo shifted to the right
  RECTANGLE 340, 60, 560, 210
  FILLED_BAR 380, 80, 410, 190
  RECTANGLE 430, 80, 460, 190
  MOVE_PEN 40, 216
  TEXT śnieg (szum)
  MOVE_PEN 340, 216
  TEXT duch (odbicie)
  MOVE_PEN 24, 250
  TEXT ~Śnieg~ na wszystkich kanałach: przerwany kabel, złe złącze,
  TEXT uszkodzony stopień wejściowy głowicy lub wzmacniacz antenowy.
  TEXT Śnieg tylko na jednym kanale: za słaby sygnał tej stacji.
  TEXT ~Duch~ - drugi, przesunięty w prawo obraz: sygnał odbity od budynku
  TEXT lub góry dochodzi później niż bezpośredni. 1 us opóźnienia to
  TEXT przesunięcie o ok. 1/52 szerokości ekranu (300 m różnicy drogi).
  TEXT Pomaga antena kierunkowa, dokładnie ustawiona na nadajnik.
  END_OF_PAGE

section 10
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 14
  TEXT ~Od objawu do bloku - podsumowanie~
  RECTANGLE 20, 40, 620, 320
  LINE 300, 40, 300, 320
  CALC_A 1
  REPEAT 9
    LINE 20, 40+%A*28, 620, 40+%A*28
    CALC_A %A+1
  END_REPEAT
  MOVE_PEN 30, 50
  TEXT ~Objaw~
  TEXT
  TEXT brak obrazu i dźwięku, martwy
  TEXT
  TEXT ciemny ekran, dźwięk jest
  TEXT
  TEXT pozioma kreska
  TEXT
  TEXT obraz płynie w pionie
  TEXT
  TEXT ukośne pasy
  TEXT
  TEXT obraz bez barw
  TEXT
  TEXT obraz dobry, brak dźwięku
  TEXT
  TEXT śnieg, duchy
  TEXT
  TEXT raster jest, obrazu brak
  MOVE_PEN 310, 50
  TEXT ~Podejrzany blok~
  TEXT
  TEXT zasilacz
  TEXT
  TEXT odchylanie poziome, wysokie napięcie
  TEXT
  TEXT odchylanie pionowe
  TEXT
  TEXT synchronizacja pionowa
  TEXT
  TEXT synchronizacja pozioma
  TEXT
  TEXT dekoder koloru, wyłącznik koloru
  TEXT
  TEXT tor fonii
  TEXT
  TEXT antena, kabel, głowica
  TEXT
  TEXT głowica, p.cz., detektor, wzm. wizji
  MOVE_PEN 24, 350
  TEXT Bezpieczeństwo: naprawy pod napięciem wyłącznie przez ~transformator~
  TEXT ~separujący~; wysokie napięcie rozładuj przed dotknięciem kineskopu.
  END_OF_PAGE
