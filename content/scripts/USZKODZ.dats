# USZKODZENIA: faults of a receiver, their symptoms on the screen and in the sound,
# the blocks to suspect and what to measure. The block diagram USZBLOK leads to the pages
# of the faults; the fault pictures (USZ*.PCX, drawn by art/faults.py) are shown by PCXSHOW.
# style: strict

section 1
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 14
  TEXT ~Uszkodzenia odbiornika~ - od objawu do uszkodzonego bloku
  TEXT Każdy blok odbiornika zostawia na ekranie i w głośniku własny ślad.
  MOVE_PEN 20, 70
  PICTURE USZBLOK.CGV
  MOVE_PEN 64, 86
  TEXT Głowica
  MOVE_PEN 190, 86
  TEXT Tor p.cz.
  MOVE_PEN 304, 86
  TEXT Detektor
  MOVE_PEN 430, 86
  TEXT Tor wizji
  MOVE_PEN 548, 86
  TEXT Kineskop
  MOVE_PEN 428, 146
  TEXT Dekoder
  MOVE_PEN 430, 206
  TEXT Tor fonii
  MOVE_PEN 314, 266
  TEXT Separator
  MOVE_PEN 410, 240
  TEXT odchylanie:
  MOVE_PEN 422, 266
  TEXT pionowe
  MOVE_PEN 422, 326
  TEXT poziome
  MOVE_PEN 64, 326
  TEXT Zasilacz
  SET_VARIABLE 1=14
  SET_VARIABLE 2=14
  SET_VARIABLE 3=6
  SET_VARIABLE 4=6
  SET_VARIABLE 5=6
  SET_VARIABLE 6=5
  SET_VARIABLE 7=17
  SET_VARIABLE 8=20
  SET_VARIABLE 9=11
  SET_VARIABLE 10=8
  SET_VARIABLE 11=5
  SET_VARIABLE 12=4
  MOVE_PEN 24, 362
  TEXT Prawy przycisk na bloku: objawy jego uszkodzenia. Lewy: strona
  TEXT o tym uszkodzeniu. Zawsze zaczynaj od pytania: co działa?
  TEXT Jest dźwięk? Jest raster (jasny ekran)? Jest obraz, choć bez barw?
  END_OF_PAGE

page 2
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 14
  TEXT ~Kolejność szukania uszkodzenia~ - od objawu przez blok do pomiaru
  TEXT Naprawa zaczyna się od patrzenia i słuchania, a kończy pomiarem.
  TEXT   1. Objaw: zapisz, co działa - dioda, dźwięk, raster, obraz, barwy.
  TEXT   2. Sygnał: sprawdź antenę i kabel, wybierz inny kanał. Śnieg na
  TEXT      wszystkich kanałach przy sprawnej antenie to wina odbiornika.
  TEXT   3. Blok: z tabeli objawów wybierz jeden blok (rysunek na str. 1).
  TEXT   4. Napięcia stałe: miernikiem sprawdź zasilanie wybranego bloku.
  TEXT   5. Oscylogramy w punktach kontrolnych PK: sygnał wchodzi do bloku,
  TEXT      a nie wychodzi - uszkodzenie jest w tym bloku.
  TEXT   6. Element: dopiero teraz lutownica, omomierz, wymiana części.
  TEXT
  TEXT ~Bezpieczeństwo~. Wiele odbiorników ma zasilacz połączony z siecią
  TEXT 220 V: masa układu może mieć potencjał sieci (gorące podwozie).
  TEXT Odbiornik włączony do naprawy zasilaj zawsze przez ~transformator~
  TEXT ~separujący~ 1:1, a przyrządy łącz dopiero za nim. Anoda kolorowego
  TEXT kineskopu ma około 25 kV i trzyma ładunek po wyłączeniu: rozładuj ją
  TEXT przez opornik do masy, zanim dotkniesz kineskopu. Jasność skręć
  TEXT na minimum, gdy na ekranie stoi kreska lub plamka.
  END_OF_PAGE

page 3
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 14
  TEXT ~Obraz kontrolny~ - z czym porównujemy uszkodzenie
  TEXT Serwisant ocenia objawy na obrazie kontrolnym z generatora lub
  TEXT z nadajnika. Nasz uproszczony obraz ma cztery pola:
  TEXT   - biała siatka na szarym tle: geometria, liniowość, zbieżność,
  TEXT   - duże koło: proporcje wysokości i szerokości obrazu,
  TEXT   - osiem pasów barwnych (biały, żółty, błękitny, zielony,
  TEXT     purpurowy, czerwony, niebieski, czarny): dekoder i nasycenie,
  TEXT   - stopnie szarości i biały prostokąt na czerni: kontrast,
  TEXT     jasność, odbicia i smugi za ostrymi krawędziami.
  TEXT Na kolejnych stronach ten sam obraz pokażemy tak, jak go psuje
  TEXT każde uszkodzenie.
  TEXT
  TEXT Za chwilę pojawi się obraz kontrolny na ekranie odbiornika;
  TEXT naciśnij dowolny klawisz, aby wrócić.
  RUN_PROGRAM PCXSHOW USZWZOR.PCX $LAUNCHWORD
  REQUEST_GRAPHICS_RESET
  END_OF_PAGE

section 4
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 14
  TEXT ~Objawy uszkodzeń zasilacza~
  TEXT Zasilacz daje napięcia wszystkim blokom, więc jego uszkodzenie
  TEXT widać naraz w obrazie i w dźwięku.
  TEXT ~Odbiornik martwy~ - nie świeci dioda, brak obrazu i dźwięku:
  TEXT bezpiecznik, przewód sieciowy, wyłącznik, prostownik sieciowy.
  TEXT Bezpiecznik spalony na czarno to zwarcie za nim (często tranzystor
  TEXT stopnia końcowego linii) - nie wkładaj nowego przed pomiarem.
  TEXT ~Odbiornik cyka~ lub dioda mruga, obrazu brak: zasilacz impulsowy
  TEXT włącza się i wyłącza, bo obciążenie jest zwarte albo za duże.
  TEXT ~Poziomy pas wędruje~ powoli przez obraz, a w głośniku słychać
  TEXT ~tętnienia sieci~ (50 Hz, za prostownikiem mostkowym 100 Hz - wtedy
  TEXT dwa pasy). Przechodzą one na napięcie zasilania, bo wysechł
  TEXT kondensator filtru. Częstotliwość pola nie jest związana
  TEXT z siecią i różni się od niej bardzo mało, stąd pas płynie tak wolno.
  TEXT ~Obraz zwężony i ciemny~: za niskie napięcie zasilania stopnia
  TEXT końcowego linii (mniejszy prąd cewek, niższe wysokie napięcie).
  TEXT Pomiar: napięcia wyjściowe zasilacza najpierw pod obciążeniem
  TEXT zastępczym (żarówka w miejsce stopnia końcowego linii), potem
  TEXT w pracującym odbiorniku - zawsze za transformatorem separującym.
  END_OF_PAGE

page 5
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
    LINE 350, 92+%A*4, 530, 92+%A*4
    CALC_A %A+1
  END_REPEAT
  MOVE_PEN 104, 236
  TEXT brak rastra
  MOVE_PEN 376, 236
  TEXT raster (same linie)
  MOVE_PEN 24, 262
  TEXT Gdy dźwięk jest, a ekran ciemny, winny jest najczęściej ~stopień~
  TEXT ~końcowy linii~. Z jego impulsów powrotu ~transformator linii~
  TEXT i ~powielacz napięcia~ wytwarzają ~wysokie napięcie~ anody (w kolorowym
  TEXT kineskopie około 25 kV) i napięcia pomocnicze, np. siatki g2.
  TEXT Nie ma impulsów - nie ma wysokiego napięcia i rastra.
  TEXT Pomiar: oscyloskop przez sondę dzielącą na kolektorze tranzystora
  TEXT stopnia końcowego (impuls powrotu około 1000 V), napięcie zasilania
  TEXT stopnia, napięcie żarzenia kineskopu - szyjka bez świecenia żarnika
  TEXT to przerwa żarzenia. Przed dotknięciem kineskopu rozładuj anodę.
  END_OF_PAGE

page 6
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 14
  TEXT ~Raster bez obrazu~ - ekran świeci, a obrazu nie ma
  TEXT Raster świadczy, że zasilacz, odchylanie i kineskop pracują. Do
  TEXT kineskopu nie dochodzi tylko sygnał wizji. Szukaj na drodze
  TEXT sygnału: głowica, tor p.cz., detektor wizji, tor wizji.
  SET_COLOURS 0, 4
  RECTANGLE 40, 78, 220, 213
  CALC_A 0
  REPEAT 32
    LINE 48, 86+%A*4, 212, 86+%A*4
    CALC_A %A+1
  END_REPEAT
  MOVE_PEN 40, 218
  TEXT raster bez obrazu
  MOVE_PEN 250, 80
  TEXT Rozstrzyga dźwięk i szum:
  TEXT ~dźwięk jest~ - fonię wydziela się za
  TEXT detektorem, więc głowica, p.cz.
  TEXT i detektor pracują. Uszkodzony jest
  TEXT tor wizji za rozgałęzieniem fonii:
  TEXT wzmacniacz luminancji, linia
  TEXT opóźniająca, stopień końcowy wizji,
  TEXT albo kineskop zatkany za wysokim
  TEXT napięciem katod (obraz w czerni).
  MOVE_PEN 24, 248
  TEXT ~Brak dźwięku i czysty raster~ bez śniegu: nie pracuje tor p.cz.
  TEXT albo głowica i jej zasilanie; szum śniegu powstaje w pierwszych
  TEXT stopniach, więc czysty raster mówi, że nawet szum nie przechodzi.
  TEXT Często winna jest ARW: zbyt duże napięcie regulacji zatyka p.cz.
  TEXT Pomiar: na wyjściu detektora (PK1) ma być sygnał wizji około
  TEXT 1 V międzyszczytowo z impulsami synchronizacji co 64 µs; na
  TEXT katodach kineskopu za stopniem końcowym wizji - typowo ponad 100 V
  TEXT międzyszczytowo. Sygnał jest na wejściu bloku, a nie ma go na
  TEXT wyjściu: uszkodzenie jest w tym bloku.
  END_OF_PAGE

page 7
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 14
  TEXT ~Droga sygnału wizji~ - pomiar przy rastrze bez obrazu (typowy układ)
  TEXT Sondą oscyloskopu, synchronizowanego częstotliwością linii, idziemy
  TEXT od detektora do kineskopu, punkt po punkcie, przy sygnale schodów
  TEXT szarości.
  MOVE_PEN 20, 96
  PICTURE USZTOR.CGV
  MOVE_PEN 34, 124
  TEXT detektor
  MOVE_PEN 186, 124
  TEXT luminancja
  MOVE_PEN 348, 120
  TEXT stopień
  MOVE_PEN 348, 136
  TEXT końcowy
  MOVE_PEN 540, 182
  TEXT kineskop
  MOVE_PEN 136, 100
  PLAIN_TEXT PK1
  MOVE_PEN 306, 100
  PLAIN_TEXT PK2
  MOVE_PEN 482, 100
  PLAIN_TEXT PK3
  MOVE_PEN 158, 168
  PLAIN_TEXT do fonii
  MOVE_PEN 530, 200
  PLAIN_TEXT nie w skali
  # PK1: one line of 64 µs at 3 px a µs - sync, back porch, eight grey steps, front porch;
  # 100 px a volt: sync 0,3 V below blanking, white 0,7 V above it
  LINE 40, 290, 40, 320
  LINE 40, 320, 54, 320
  LINE 54, 320, 54, 290
  LINE 54, 290, 71, 290
  CALC_A 0
  REPEAT 7
    CALC_B 71+%A*19
    CALC_C 290-%A*10
    LINE %B, %C, %B+19, %C
    LINE %B+19, %C, %B+19, %C-10
    CALC_A %A+1
  END_REPEAT
  LINE 204, 220, 223, 220
  LINE 223, 220, 223, 290
  LINE 223, 290, 232, 290
  LINE 36, 330, 236, 330
  # PK3: the same line at the cathode, larger and turned over (white at the lower voltage)
  LINE 340, 226, 340, 190
  LINE 340, 190, 354, 190
  LINE 354, 190, 354, 226
  LINE 354, 226, 371, 226
  CALC_A 0
  REPEAT 7
    CALC_B 371+%A*19
    CALC_C 226+%A*12
    LINE %B, %C, %B+19, %C
    LINE %B+19, %C, %B+19, %C+12
    CALC_A %A+1
  END_REPEAT
  LINE 504, 310, 523, 310
  LINE 523, 310, 523, 226
  LINE 523, 226, 532, 226
  LINE 336, 330, 536, 330
  MOVE_PEN 40, 334
  PLAIN_TEXT PK1: około 1 V międzyszczytowo
  MOVE_PEN 40, 346
  PLAIN_TEXT 64 µs, synchronizacja w dół
  MOVE_PEN 340, 334
  PLAIN_TEXT PK3: typowo ponad 100 V
  MOVE_PEN 340, 346
  PLAIN_TEXT biel przy niższym napięciu
  MOVE_PEN 24, 364
  TEXT Sygnał jest w PK1, a nie ma go w PK2 - uszkodzony tor luminancji.
  TEXT Jest w PK2, brak w PK3 - stopień końcowy wizji lub jego zasilanie.
  TEXT Jest w PK3, a obrazu nie ma - kineskop (napięcia siatek, żarzenie).
  END_OF_PAGE

page 8
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 14
  TEXT ~Pozioma kreska na środku ekranu~
  TEXT Linie są rysowane, ale nic nie przesuwa ich w dół: stoi ~odchylanie~
  TEXT ~pionowe~. Cewki pionowe nie dostają prądu piłokształtnego 50 Hz.
  RECTANGLE 40, 70, 260, 230
  FILLED_BAR 50, 148, 250, 151
  MOVE_PEN 86, 236
  TEXT objaw na ekranie
  # the sawtooth current of the vertical coils, three fields of 20 ms, computed
  LINE 300, 200, 610, 200
  LINE 300, 200, 300, 84
  MOVE_PEN 300, 66
  TEXT prąd cewek pionowych i
  MOVE_PEN 558, 206
  TEXT t
  CALC_A 0
  REPEAT 3
    CALC_B 310+%A*96
    LINE %B, 190, %B+88, 96
    LINE %B+88, 96, %B+96, 190
    LINE %B+96, 200, %B+96, 204
    CALC_A %A+1
  END_REPEAT
  MOVE_PEN 382, 206
  TEXT 20 ms
  LINE 310, 226, 590, 226
  MOVE_PEN 310, 236
  TEXT uszkodzony: prąd zero
  MOVE_PEN 24, 262
  TEXT Przez 18,4 ms prąd rośnie i strumień schodzi w dół, w czasie
  TEXT wygaszania pola (około 1,6 ms) prąd wraca. Gdy prądu nie ma, całe
  TEXT 312,5 linii pola pada w jedno miejsce. Podejrzani: generator
  TEXT odchylania pionowego, stopień końcowy (tranzystory lub układ
  TEXT scalony), jego zasilanie, przerwa w cewkach albo ich złączu.
  TEXT Skręć jasność na minimum - jasna kreska ~wypali~ luminofor.
  TEXT Obraz tylko ~ściśnięty~ w pionie albo rozciągnięty u dołu: stopień
  TEXT działa słabo - napięcie zasilania, kondensatory, potencjometry
  TEXT amplitudy i liniowości.
  END_OF_PAGE

page 9
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 14
  TEXT ~Pozioma kreska~ - obraz z ekranu
  TEXT Zobaczysz ekran odbiornika bez odchylania pionowego: zamiast
  TEXT obrazu kontrolnego jedna jasna, pozioma kreska na czarnym tle.
  TEXT Cała jasność pola skupia się w tej kresce, dlatego luminofor tak
  TEXT łatwo się w niej wypala.
  TEXT
  TEXT Za chwilę pojawi się ten obraz; naciśnij dowolny klawisz,
  TEXT aby wrócić.
  RUN_PROGRAM PCXSHOW USZPOZ.PCX $LAUNCHWORD
  REQUEST_GRAPHICS_RESET
  END_OF_PAGE

page 10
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
  MOVE_PEN 104, 246
  TEXT pionowa kreska
  MOVE_PEN 344, 246
  TEXT obraz zwężony w poziomie
  MOVE_PEN 24, 280
  TEXT Częściej stopień poziomy przestaje działać cały: wtedy nie ma
  TEXT wysokiego napięcia i ekran jest ciemny (strona 5).
  TEXT ~Obraz zwężony~ w poziomie, z ciemnymi pasami po bokach, wskazuje
  TEXT na obniżone napięcie zasilania stopnia poziomego lub zwarcie zwojów
  TEXT w cewkach odchylania albo w transformatorze linii.
  TEXT ~Zniekształcenie poduszkowe~ boków (wklęsłe krawędzie) to uszkodzony
  TEXT układ korekcji rastra.
  TEXT Za chwilę pojawi się pionowa kreska na ekranie; naciśnij
  TEXT dowolny klawisz, aby wrócić.
  RUN_PROGRAM PCXSHOW USZPION.PCX $LAUNCHWORD
  REQUEST_GRAPHICS_RESET
  END_OF_PAGE

section 11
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
  REPEAT 4
    LINE 344, 110+%A*28, 556, 70+%A*28
    LINE 344, 120+%A*28, 556, 80+%A*28
    CALC_A %A+1
  END_REPEAT
  MOVE_PEN 92, 220
  TEXT płynie w pionie
  MOVE_PEN 362, 220
  TEXT ukośne pasy w poziomie
  MOVE_PEN 24, 248
  TEXT Obraz ~przesuwa się w górę lub w dół~, a przez ekran wędruje czarny
  TEXT pas wygaszania pola: zawodzi synchronizacja pionowa (generator
  TEXT pola 50 Hz odbiega od częstotliwości impulsów albo ich nie dostaje).
  TEXT Obraz ~rozpada się na ukośne pasy~: zawodzi synchronizacja pozioma
  TEXT (generator 15 625 Hz, układ porównania fazy). Przykład: generator
  TEXT o 1 % za wolny spóźnia się na każdej linii o 0,64 µs, czyli
  TEXT około 1/80 szerokości obrazu (52 µs); przesunięcia się sumują,
  TEXT więc kolejne linie układają się w ukośne pasy.
  TEXT Gdy oba objawy są naraz - podejrzany jest ~separator~ impulsów
  TEXT synchronizacji albo zbyt słaby sygnał z anteny.
  END_OF_PAGE

page 12
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 14
  TEXT ~Obraz płynie w pionie~ - obraz z ekranu
  TEXT Zobaczysz obraz kontrolny przesunięty w pionie: dolna część koła
  TEXT jest u góry ekranu, a między nią a resztą obrazu leży czarny pas.
  TEXT To wygaszanie pola (25 linii, około 1,6 ms), zwykle niewidoczne,
  TEXT bo przypada poza ekranem. Na żywym ekranie pas wędruje w górę lub
  TEXT w dół. Pomiar: impulsy synchronizacji pionowej na wyjściu
  TEXT separatora i na wejściu generatora, potencjometr częstotliwości.
  TEXT
  TEXT Za chwilę pojawi się ten obraz; naciśnij dowolny klawisz,
  TEXT aby wrócić.
  RUN_PROGRAM PCXSHOW USZSYNV.PCX $LAUNCHWORD
  REQUEST_GRAPHICS_RESET
  END_OF_PAGE

page 13
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 14
  TEXT ~Ukośne pasy~ - obraz z ekranu
  TEXT Zobaczysz obraz kontrolny po zaniku synchronizacji poziomej: każda
  TEXT linia zaczyna się trochę później niż poprzednia, więc pasy barwne
  TEXT i czarne wygaszanie linii układają się w ukośne pasy. Im bardziej
  TEXT generator odbiega od 15 625 Hz, tym więcej pasów i tym bardziej
  TEXT płasko leżą. Pomiar: impulsy linii z separatora, napięcie
  TEXT z porównania fazy na wejściu generatora linii.
  TEXT
  TEXT Za chwilę pojawi się ten obraz; naciśnij dowolny klawisz,
  TEXT aby wrócić.
  RUN_PROGRAM PCXSHOW USZSYNP.PCX $LAUNCHWORD
  REQUEST_GRAPHICS_RESET
  END_OF_PAGE

page 14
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
  # ghost: a bar and its weaker echo shifted to the right by 3/52 of the width (3 µs, 13 px)
  RECTANGLE 340, 60, 560, 210
  FILLED_BAR 400, 80, 410, 190
  SET_COLOURS 8, 4
  FILLED_BAR 413, 80, 423, 190
  SET_COLOURS 0, 4
  MOVE_PEN 102, 216
  TEXT śnieg (szum)
  MOVE_PEN 358, 216
  TEXT duch 3 µs (odbicie)
  MOVE_PEN 24, 244
  TEXT ~Śnieg~ na wszystkich kanałach: przerwany kabel, złe złącze,
  TEXT uszkodzony stopień wejściowy głowicy lub wzmacniacz antenowy.
  TEXT Śnieg tylko na jednym kanale: za słaby sygnał tej stacji.
  TEXT ~Duchy~ - drugi, przesunięty w prawo obraz: sygnał odbity od budynku
  TEXT lub góry dochodzi później niż bezpośredni. 1 µs opóźnienia to
  TEXT przesunięcie o około 1/52 szerokości ekranu i 300 m różnicy drogi.
  TEXT Przykład: duch przesunięty o 3/52 szerokości spóźnia się o 3 µs,
  TEXT więc odbita fala przebyła około 900 m więcej niż bezpośrednia.
  TEXT Pomaga antena kierunkowa, dokładnie ustawiona na nadajnik.
  END_OF_PAGE

page 15
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 14
  TEXT ~Śnieg~ - obraz z ekranu
  TEXT Zobaczysz obraz kontrolny odebrany przy bardzo słabym sygnale:
  TEXT barwy są blade, szczegóły giną, a cały ekran pokrywają jasne
  TEXT i ciemne punkty szumu. Szum powstaje głównie w pierwszym stopniu
  TEXT głowicy i w antenie; ARW daje wtedy pełne wzmocnienie, więc
  TEXT wzmacnia także szum. Pomiar: sygnał z anteny na innym odbiorniku,
  TEXT napięcie ARW głowicy, zasilanie wzmacniacza antenowego.
  TEXT
  TEXT Za chwilę pojawi się ten obraz; naciśnij dowolny klawisz,
  TEXT aby wrócić.
  RUN_PROGRAM PCXSHOW USZSNIEG.PCX $LAUNCHWORD
  REQUEST_GRAPHICS_RESET
  END_OF_PAGE

page 16
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 14
  TEXT ~Duch~ - obraz z ekranu
  TEXT Zobaczysz obraz kontrolny z sygnałem odbitym, który przychodzi
  TEXT 3 µs później: słabsza kopia koła, pasów i białego prostokąta
  TEXT leży 3/52 szerokości ekranu na prawo od obrazu właściwego.
  TEXT Duch stoi w tym samym miejscu na każdym odbiorniku podłączonym
  TEXT do tej anteny i zmienia się, gdy ją obrócisz - odbiornik jest
  TEXT sprawny.
  TEXT
  TEXT Za chwilę pojawi się ten obraz; naciśnij dowolny klawisz,
  TEXT aby wrócić.
  RUN_PROGRAM PCXSHOW USZDUCH.PCX $LAUNCHWORD
  REQUEST_GRAPHICS_RESET
  END_OF_PAGE

section 17
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 14
  TEXT ~Brak koloru~
  TEXT Obraz czarno-biały jest dobry, a barwy znikły. Tor luminancji
  TEXT działa, więc szukamy w torze sygnału ~chrominancji~.
  # eight colour bars as sent, and below them as a set without colour shows them
  SET_COLOURS 15, 4
  FILLED_BAR 60, 62, 120, 112
  SET_COLOURS 14, 4
  FILLED_BAR 120, 62, 180, 112
  SET_COLOURS 11, 4
  FILLED_BAR 180, 62, 240, 112
  SET_COLOURS 10, 4
  FILLED_BAR 240, 62, 300, 112
  SET_COLOURS 13, 4
  FILLED_BAR 300, 62, 360, 112
  SET_COLOURS 12, 4
  FILLED_BAR 360, 62, 420, 112
  SET_COLOURS 9, 4
  FILLED_BAR 420, 62, 480, 112
  SET_COLOURS 0, 4
  FILLED_BAR 480, 62, 540, 112
  SET_COLOURS 15, 4
  FILLED_BAR 60, 118, 180, 168
  SET_COLOURS 7, 4
  FILLED_BAR 180, 118, 300, 168
  SET_COLOURS 8, 4
  FILLED_BAR 300, 118, 420, 168
  SET_COLOURS 0, 4
  FILLED_BAR 420, 118, 540, 168
  RECTANGLE 60, 62, 540, 168
  MOVE_PEN 548, 80
  TEXT nadane
  MOVE_PEN 548, 136
  TEXT bez barw
  # the luminance Y of each bar under it (the drawing has only four greys)
  MOVE_PEN 86, 172
  PLAIN_TEXT 1
  MOVE_PEN 134, 172
  PLAIN_TEXT 0,89
  MOVE_PEN 194, 172
  PLAIN_TEXT 0,70
  MOVE_PEN 254, 172
  PLAIN_TEXT 0,59
  MOVE_PEN 314, 172
  PLAIN_TEXT 0,41
  MOVE_PEN 374, 172
  PLAIN_TEXT 0,30
  MOVE_PEN 434, 172
  PLAIN_TEXT 0,11
  MOVE_PEN 506, 172
  PLAIN_TEXT 0
  MOVE_PEN 548, 172
  PLAIN_TEXT Y
  MOVE_PEN 24, 196
  TEXT Kolejność sprawdzania:
  TEXT   1. dostrojenie - przy złym dostrojeniu podnośna wypada z pasma p.cz.,
  TEXT   2. ~wyłącznik koloru~: wyłącza tor, gdy nie wykryje burstu (PAL)
  TEXT      lub identyfikacji (SECAM) - np. przy słabym sygnale,
  TEXT   3. generator podnośnej 4,43 MHz (PAL) i jego kwarc,
  TEXT   4. dekoder: linia opóźniająca 64 µs, demodulatory,
  TEXT   5. przełącznik systemu PAL/SECAM ustawiony na zły system.
  TEXT Szarości mają jasność luminancji Y = 0,299 R + 0,587 G + 0,114 B:
  TEXT pas żółty (R i G) daje Y = 0,886, pas niebieski tylko 0,114
  TEXT (liczby pod pasami; rysunek ma tylko cztery odcienie szarości).
  TEXT Barwne ~konfetti~ na obrazie czarno-białym: zawiódł wyłącznik koloru.
  END_OF_PAGE

page 18
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 14
  TEXT ~Brak koloru~ - obraz z ekranu
  TEXT Zobaczysz obraz kontrolny bez chrominancji: siatka, koło i stopnie
  TEXT szarości są jak zwykle, a osiem pasów barwnych zmieniło się
  TEXT w szarości malejące od bieli do czerni, każdy pas według swojej
  TEXT luminancji. Obraz ostry i stabilny mówi, że tor luminancji,
  TEXT synchronizacja i odchylanie są sprawne.
  TEXT
  TEXT Za chwilę pojawi się ten obraz; naciśnij dowolny klawisz,
  TEXT aby wrócić.
  RUN_PROGRAM PCXSHOW USZBEZB.PCX $LAUNCHWORD
  REQUEST_GRAPHICS_RESET
  END_OF_PAGE

page 19
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 14
  TEXT ~Złe barwy, plamy barwne i obwódki~
  TEXT Kolorowy kineskop ma trzy wyrzutnie: R, G i B. Katodę każdej steruje
  TEXT własny stopień końcowy wizji.
  # three images of one white disc that the three beams do not lay on each other
  SET_COLOURS 12, 0
  FILLED_ELLIPSE 120, 140, 46, 46
  SET_COLOURS 10, 0
  FILLED_ELLIPSE 200, 140, 46, 46
  SET_COLOURS 9, 0
  FILLED_ELLIPSE 160, 200, 46, 46
  SET_COLOURS 0, 4
  RECTANGLE 320, 80, 560, 240
  SET_COLOURS 5, 5
  FILLED_ELLIPSE 370, 120, 40, 26
  SET_COLOURS 3, 3
  FILLED_ELLIPSE 520, 210, 30, 22
  SET_COLOURS 0, 4
  MOVE_PEN 40, 250
  TEXT trzy obrazy: brak zbieżności
  MOVE_PEN 356, 250
  TEXT plamy w rogach ekranu
  MOVE_PEN 24, 276
  TEXT ~Brak jednej barwy~ (np. obraz w odcieniach purpury, bo brak zieleni):
  TEXT uszkodzony stopień końcowy wizji tej barwy lub wyrzutnia kineskopu.
  TEXT ~Jedna barwa dominuje~: stopień tej barwy przewodzi za mocno, upływ
  TEXT w wyrzutni albo rozregulowana biel.
  TEXT ~Plamy barwne~: namagnesowana maska; ~pętla rozmagnesowująca~ działa
  TEXT przy każdym włączeniu, uszkodzony termistor zostawia plamy.
  TEXT Barwne obwódki linii: trzy strumienie nie trafiają w jeden punkt -
  TEXT brak ~zbieżności~. Za chwilę pojawi się obraz kontrolny z tym
  TEXT uszkodzeniem; naciśnij dowolny klawisz, aby wrócić.
  RUN_PROGRAM PCXSHOW USZZBIE.PCX $LAUNCHWORD
  REQUEST_GRAPHICS_RESET
  END_OF_PAGE

page 20
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 14
  TEXT ~Uszkodzenia toru fonii~
  TEXT Obraz jest dobry, a dźwięku nie ma albo jest zniekształcony.
  TEXT Fonia to druga częstotliwość pośrednia 6,5 MHz (w normie B/G 5,5 MHz):
  TEXT sygnał FM wydzielony za detektorem wizji.
  MOVE_PEN 0, 0
  PICTURE USZFONI.CGV
  MOVE_PEN 48, 104
  TEXT filtr 6,5 MHz
  MOVE_PEN 212, 104
  TEXT detektor FM
  MOVE_PEN 384, 104
  TEXT wzmacniacz
  MOVE_PEN 24, 150
  TEXT ~Cisza~: wzmacniacz m.cz., głośnik, regulator siły głosu, zasilanie
  TEXT stopnia końcowego. Sprawdź to sygnałem z generatora (następna
  TEXT strona); nigdy nie dotykaj palcem wejścia włączonego odbiornika.
  TEXT ~Szum zamiast dźwięku~: odstrojony filtr 6,5 MHz, detektor FM albo
  TEXT przełącznik normy fonii ustawiony na 5,5 MHz (B/G).
  TEXT ~Brum~ 50 Hz, zmieniający się z treścią obrazu: impulsy
  TEXT wizji przenikają do fonii - zła regulacja detektora albo za duży
  TEXT sygnał wejściowy.
  TEXT Stałe ~tętnienia sieci~ w głośniku: wyschnięte kondensatory filtru zasilacza.
  TEXT Zniekształcenia przy głośnym dźwięku: uszkodzony stopień końcowy
  TEXT lub rozdarta membrana głośnika.
  TEXT Prawy przycisk na bloku: co się w nim psuje.
  END_OF_PAGE

page 21
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 14
  TEXT ~Sprawdzanie toru m.cz.~ - bezpieczna procedura
  TEXT Masa odbiornika, którego zasilacz jest połączony z siecią (bez
  TEXT transformatora sieciowego), może mieć potencjał sieci. Dlatego:
  TEXT   1. Odbiornik włącz do sieci przez transformator separujący 1:1.
  TEXT   2. Generator m.cz. (ton słyszalny) skręć na najmniejszy poziom; masę
  TEXT      generatora połącz z masą odbiornika.
  TEXT   3. Sygnał podaj przez kondensator na wejście wzmacniacza m.cz.
  TEXT   4. Podnoś poziom. Jest ton w głośniku - wzmacniacz i głośnik
  TEXT      działają, a sygnał ginie wcześniej (detektor FM, filtr 6,5 MHz).
  MOVE_PEN 20, 150
  PICTURE USZSEPAR.CGV
  MOVE_PEN 12, 174
  TEXT 220 V
  MOVE_PEN 66, 248
  TEXT transformator
  MOVE_PEN 66, 262
  TEXT separujący
  MOVE_PEN 340, 244
  TEXT odbiornik
  MOVE_PEN 304, 217
  TEXT m.cz.
  MOVE_PEN 216, 240
  TEXT wejście
  MOVE_PEN 498, 246
  TEXT generator
  MOVE_PEN 450, 194
  TEXT C
  MOVE_PEN 290, 294
  TEXT masa (nie w skali)
  MOVE_PEN 24, 326
  TEXT Prawy przycisk na części rysunku: jej rola.
  TEXT Kondensator nie przepuszcza napięcia stałego z wejścia do
  TEXT generatora. Bez transformatora separującego masa może mieć potencjał
  TEXT sieci: dotknięcie jej i uziemionej części grozi porażeniem,
  TEXT a uziemiona masa przyrządu zwiera sieć.
  END_OF_PAGE

section 22
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 14
  TEXT ~Od objawu do bloku i pomiaru~ - tabela uszkodzeń
  RECTANGLE 16, 36, 624, 416
  LINE 216, 36, 216, 416
  LINE 400, 36, 400, 416
  CALC_A 1
  REPEAT 12
    LINE 16, 36+%A*29, 624, 36+%A*29
    CALC_A %A+1
  END_REPEAT
  MOVE_PEN 22, 44
  TEXT ~Objaw~
  MOVE_PEN 222, 44
  TEXT ~Blok~
  MOVE_PEN 406, 44
  TEXT ~Co zmierzyć~
  MOVE_PEN 22, 73
  TEXT martwy, dioda zgasła
  TEXT
  TEXT ciemny ekran, dźwięk
  TEXT
  TEXT raster, brak obrazu
  TEXT
  TEXT pozioma kreska
  TEXT
  TEXT pionowa kreska
  TEXT
  TEXT obraz płynie w pionie
  TEXT
  TEXT ukośne pasy
  TEXT
  TEXT bez barw
  TEXT
  TEXT barwne obwódki
  TEXT
  TEXT obraz dobry, cisza
  TEXT
  TEXT śnieg, duchy
  TEXT
  TEXT pas, tętnienia sieci
  MOVE_PEN 222, 73
  TEXT zasilacz
  TEXT
  TEXT stopień końcowy linii
  TEXT
  TEXT p.cz., tor wizji
  TEXT
  TEXT odchylanie pionowe
  TEXT
  TEXT cewki poziome
  TEXT
  TEXT synchronizacja pola
  TEXT
  TEXT synchronizacja linii
  TEXT
  TEXT dekoder koloru
  TEXT
  TEXT zbieżność kineskopu
  TEXT
  TEXT tor fonii
  TEXT
  TEXT antena, głowica
  TEXT
  TEXT filtr zasilacza
  MOVE_PEN 406, 73
  TEXT bezpiecznik, napięcia
  TEXT
  TEXT impuls na kolektorze
  TEXT
  TEXT sygnał wizji w PK1
  TEXT
  TEXT prąd cewek, zasilanie
  TEXT
  TEXT cewki, kondensator
  TEXT
  TEXT impulsy pola
  TEXT
  TEXT impulsy linii, faza
  TEXT
  TEXT burst, kwarc 4,43 MHz
  TEXT
  TEXT obraz siatki
  TEXT
  TEXT generator m.cz.
  TEXT
  TEXT sygnał anteny
  TEXT
  TEXT tętnienia 50 Hz
  END_OF_PAGE

page 23
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 14
  TEXT ~Zapamiętaj~
  TEXT
  TEXT - Zacznij od pytania, co działa: dioda, dźwięk, raster, obraz, barwy.
  TEXT - Ciemny ekran przy dźwięku: stopień końcowy linii i wysokie napięcie.
  TEXT - Raster bez obrazu: sygnał nie dochodzi do kineskopu; dźwięk jest -
  TEXT   szukaj za rozgałęzieniem fonii, dźwięku brak - w p.cz. i głowicy.
  TEXT - Pozioma kreska: odchylanie pionowe; jasność na minimum.
  TEXT - Pionowa kreska: brak prądu cewek poziomych przy wysokim napięciu.
  TEXT - Obraz płynie: synchronizacja pionowa; ukośne pasy: pozioma.
  TEXT - Bez barw: wyłącznik koloru, kwarc 4,43 MHz, dekoder, system.
  TEXT - Barwne obwódki: zbieżność; plamy: rozmagnesowanie maski.
  TEXT - Śnieg i duchy: najpierw antena i kabel; 1 µs opóźnienia ducha
  TEXT   to około 300 m różnicy drogi i 1/52 szerokości ekranu.
  TEXT - Objaw, blok, pomiar w punkcie kontrolnym, dopiero potem element.
  TEXT - Naprawa pod napięciem wyłącznie przez transformator separujący;
  TEXT   anodę kineskopu (około 25 kV) rozładuj przed dotknięciem.
  END_OF_PAGE
