# WSTĘP: the student's introduction to the course - what it teaches and the map of its
# topics, how the lesson bar, the help, the pictures and the tests are used (each shown on
# the page itself), the principle of television, and television in Poland.
# style: strict

# ---- 1. The course and its topics --------------------------------------------------------
section 1
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  # the Polish letters on (the lesson never switches them off)
  SPECIAL 6
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Wstęp: czego uczy ten kurs~
  TEXT
  TEXT Kurs uczy budowy i działania odbiornika telewizyjnego, czarno-białego
  TEXT i kolorowego: od zasady telewizji, przez każdy blok odbiornika, po obrazy
  TEXT kontrolne i uszkodzenia. Każdy temat ma lekcję (menu NAUKA) i test
  TEXT (menu TEST); ten wstęp jest jedyną lekcją bez testu.
  TEXT
  TEXT Kurs opisuje telewizję, jaką odbierano w Polsce w latach 90.:
  TEXT   - normę D (zakres VHF) i K (zakres UHF): 625 linii, 50 półobrazów
  TEXT     na sekundę, kanały o szerokości 8 MHz, fonia 6,5 MHz nad wizją,
  TEXT   - kolor w systemie SECAM, a od połowy lat 90. w systemie PAL,
  TEXT   - odbiorniki dwusystemowe i cyfrowy dźwięk stereo NICAM.
  TEXT
  TEXT Ta lekcja ma cztery rozdziały:
  TEXT   1. Kurs i jego tematy: mapa 21 tematów i kolejność nauki.
  TEXT   2. Jak korzystać z programu: pasek lekcji, pomoc, rysunki i test.
  TEXT   3. Zasada telewizji: analiza i synteza obrazu, wybieranie, odbiornik
  TEXT      i kolor.
  TEXT   4. Telewizja w Polsce: krótka historia i podsumowanie.
  TEXT
  TEXT Każdą stronę czytaj do końca, a potem przejdź dalej: przycisk
  TEXT ~Kontynuacja~ na pasku u dołu ekranu albo klawisz PgDn (lub Enter).
  END_OF_PAGE

page 2
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Mapa kursu: 21 tematów w czterech grupach~
  TEXT Czytaj grupy w kolejności strzałek. Naciśnij ramkę prawym przyciskiem
  TEXT myszy: zobaczysz dymek z opisem grupy.
  MOVE_PEN 0, 0
  PICTURE WSTMAPA.CGV
  SET_COLOURS 4, 4
  MOVE_PEN 24, 70
  PLAIN_TEXT 1. Odbiornik czarno-biały
  MOVE_PEN 344, 70
  PLAIN_TEXT 2. Telewizja kolorowa
  MOVE_PEN 344, 178
  PLAIN_TEXT 3. Kineskopy
  MOVE_PEN 24, 270
  PLAIN_TEXT 4. Praktyka i tematy uzupełniające
  SET_COLOURS 0, 4
  MOVE_PEN 40, 88
  PLAIN_TEXT SCHEMAT BLOKOWY MONO
  MOVE_PEN 40, 102
  PLAIN_TEXT GŁOWICA W.CZ.
  MOVE_PEN 40, 116
  PLAIN_TEXT BLOK P.CZ.
  MOVE_PEN 40, 130
  PLAIN_TEXT BLOK WIZJI
  MOVE_PEN 40, 144
  PLAIN_TEXT BLOK FONII
  MOVE_PEN 40, 158
  PLAIN_TEXT SYNCHRONIZACJA
  MOVE_PEN 40, 172
  PLAIN_TEXT ODCHYLANIE
  MOVE_PEN 360, 88
  PLAIN_TEXT RÓŻNICE
  MOVE_PEN 360, 102
  PLAIN_TEXT TOR LUMINANCJI
  MOVE_PEN 360, 116
  PLAIN_TEXT CHROMINANCJA
  MOVE_PEN 360, 130
  PLAIN_TEXT SYSTEMY SECAM I PAL
  MOVE_PEN 360, 196
  PLAIN_TEXT KINESKOPY
  MOVE_PEN 360, 210
  PLAIN_TEXT KINESKOP DELTA
  MOVE_PEN 360, 224
  PLAIN_TEXT KINESKOP PIL
  MOVE_PEN 40, 288
  PLAIN_TEXT PARAMETRY TV
  MOVE_PEN 40, 302
  PLAIN_TEXT OBRAZY KONTROLNE
  MOVE_PEN 40, 316
  PLAIN_TEXT USZKODZENIA
  MOVE_PEN 40, 330
  PLAIN_TEXT ANTENY TV
  MOVE_PEN 360, 288
  PLAIN_TEXT KAMERY TV
  MOVE_PEN 360, 302
  PLAIN_TEXT TV SATELITARNA
  MOVE_PEN 360, 316
  PLAIN_TEXT STEREO
  MOVE_PEN 24, 362
  TEXT W menu NAUKA te same tematy stoją w trzech kolumnach: TELEWIZJA
  TEXT MONOCHROMATYCZNA (grupa 1), TELEWIZJA KOLOROWA (grupy 2 i 3) oraz
  TEXT INNE ELEMENTY (grupa 4). Lekcję otwiera przycisk tematu (nazwa bywa
  TEXT skrócona: Schemat blokowy, SECAM i PAL), a ten wstęp - przycisk WSTĘP.
  END_OF_PAGE

page 3
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Proponowana kolejność nauki~
  TEXT
  TEXT ~1. Odbiornik czarno-biały.~ Zacznij od tematu SCHEMAT BLOKOWY MONO:
  TEXT    pokazuje cały odbiornik i drogę sygnału. Potem poznaj jego bloki
  TEXT    w kolejności biegu sygnału: głowica w.cz., blok p.cz., blok wizji,
  TEXT    blok fonii, synchronizacja i odchylanie. Liczby normy zbiera temat
  TEXT    PARAMETRY TV - warto do niego zaglądać od początku.
  TEXT
  TEXT ~2. Telewizja kolorowa.~ Temat RÓŻNICE mówi, co odbiornik kolorowy ma
  TEXT    więcej niż czarno-biały. Dalej: tor luminancji, chrominancja
  TEXT    i dekodery obu systemów (SYSTEMY SECAM I PAL).
  TEXT
  TEXT ~3. Kineskopy.~ Najpierw temat KINESKOPY: wyrzutnia, ekran i wysokie
  TEXT    napięcie. Potem dwa kineskopy kolorowe: KINESKOP DELTA
  TEXT    i KINESKOP PIL.
  TEXT
  TEXT ~4. Praktyka.~ OBRAZY KONTROLNE uczą sprawdzać odbiornik (lekcja pokaże
  TEXT    też na całym ekranie obraz kontrolny), a temat USZKODZENIA prowadzi
  TEXT    od objawu na ekranie do bloku, który zawiódł - czytaj go po poznaniu
  TEXT    wszystkich bloków. ANTENY TV, KAMERY TV, TV SATELITARNA i STEREO
  TEXT    uzupełniają kurs w dowolnej kolejności.
  TEXT
  TEXT Po każdej lekcji rozwiąż jej test: pokaże, co warto powtórzyć.
  END_OF_PAGE

# ---- 2. How the program is used -------------------------------------------------------------
section 4
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Pasek lekcji: przechodzenie między stronami~
  TEXT Te przyciski są na pasku u dołu ekranu na każdej stronie lekcji.
  SET_COLOURS 13, 4
  FILLED_BAR 25, 63, 143, 91
  FILLED_BAR 25, 113, 73, 141
  FILLED_BAR 25, 163, 143, 191
  SET_COLOURS 4, 4
  FILLED_BAR 161, 161, 169, 171
  SET_COLOURS 0, 4
  MOVE_PEN 0, 0
  PICTURE WSTPAS1.CGV
  MOVE_PEN 40, 70
  PLAIN_TEXT Kontynuacja
  MOVE_PEN 37, 120
  PLAIN_TEXT <<<
  MOVE_PEN 40, 170
  PLAIN_TEXT Kontynuacja
  MOVE_PEN 33, 220
  PLAIN_TEXT MENU
  MOVE_PEN 184, 64
  TEXT Następna strona lekcji; klawisz PgDn albo Enter.
  TEXT Na ostatniej stronie kończy lekcję.
  MOVE_PEN 184, 114
  TEXT Początek rozdziału, w którym jesteś; klawisz PgUp.
  TEXT Na pierwszej stronie rozdziału - początek poprzedniego.
  MOVE_PEN 184, 164
  TEXT Prawy przycisk myszy na Kontynuacji otwiera przy
  TEXT prawym brzegu strony suwak rozdziałów. Naciśnij suwak
  TEXT na wysokości rozdziału: u góry pierwszy, u dołu ostatni.
  MOVE_PEN 184, 214
  TEXT Koniec lekcji i powrót do menu NAUKA; klawisz Esc.
  MOVE_PEN 24, 262
  TEXT Prawy przycisk na narysowanym przycisku pokaże jego dymek.
  TEXT
  TEXT ~Spróbuj teraz~: naciśnij prawym przyciskiem Kontynuację na pasku,
  TEXT a potem suwak w dwóch trzecich wysokości - to rozdział 3, zasada
  TEXT telewizji. Wrócisz tu przyciskiem <<<: na pierwszej stronie rozdziału 3
  TEXT prowadzi on na początek rozdziału 2, czyli na tę stronę.
  TEXT
  TEXT Uwaga: na pierwszej stronie lekcji <<< i PgUp kończą lekcję.
  END_OF_PAGE

page 5
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Pasek lekcji: druk strony; żółte słowa otwierają pomoc~
  SET_COLOURS 14, 4
  FILLED_BAR 25, 113, 203, 141
  SET_COLOURS 0, 4
  MOVE_PEN 0, 0
  PICTURE WSTPAS2.CGV
  MOVE_PEN 38, 70
  PLAIN_TEXT DRUKUJ
  MOVE_PEN 94, 120
  PLAIN_TEXT WSTĘP
  MOVE_PEN 120, 64
  TEXT Drukuje stronę na drukarce; klawisze Alt+D. Typ drukarki
  TEXT wybierasz w oknie OPCJE PROGRAMU (w menu głównym przycisk
  TEXT z kołem zębatym).
  MOVE_PEN 220, 114
  TEXT Nazwa tematu lekcji, którą czytasz.
  MOVE_PEN 24, 170
  TEXT ~Pomoc: żółte słowa~
  TEXT Słowa pisane na żółto mają w programie stronę pomocy. Naciśnij żółte
  TEXT słowo przyciskiem myszy, a otworzy się okno POMOC KONTEKSTOWA z krótkim
  TEXT objaśnieniem. Okno zamyka mały przycisk w jego rogu (u góry z lewej)
  TEXT albo klawisz Esc lub Enter.
  TEXT
  TEXT ~Spróbuj teraz~ na tych dwóch zdaniach:
  TEXT     Kamera dokonuje analizy obrazu, a kineskop - syntezy obrazu.
  TEXT     Obraz powstaje przez wybieranie, linia po linii.
  TEXT
  TEXT Pomoc działa w lekcjach; w teście słowa nie są żółte.
  END_OF_PAGE

page 6
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Rysunki z aktywnymi polami~
  MOVE_PEN 0, 0
  PICTURE WSTODB.CGV
  SET_VARIABLE 6=9
  MOVE_PEN 70, 33
  PLAIN_TEXT Antena
  MOVE_PEN 173, 162
  PLAIN_TEXT Ekran
  MOVE_PEN 314, 96
  PLAIN_TEXT Głośnik
  MOVE_PEN 144, 306
  PLAIN_TEXT Programy
  MOVE_PEN 322, 306
  PLAIN_TEXT Wyłącznik
  MOVE_PEN 24, 320
  PLAIN_TEXT Gniazdo antenowe
  MOVE_PEN 252, 320
  PLAIN_TEXT Pokrętła
  # the part whose left press jumps blinks twice and stays red
  WAIT 400
  MARK_AREA 6
  WAIT 400
  UNMARK_AREA 6
  WAIT 400
  MARK_AREA 6
  MOVE_PEN 416, 40
  TEXT Części tego odbiornika to
  TEXT ~aktywne pola~. Naciśnij
  TEXT część prawym przyciskiem
  TEXT myszy: pojawi się dymek
  TEXT z opisem. Dymek znika po
  TEXT naciśnięciu klawisza albo
  TEXT przycisku myszy poza nią.
  TEXT
  TEXT Przyciski ze strzałkami
  TEXT na pasku (i klawisze
  TEXT strzałek) pokazują dymki
  TEXT pól po kolei.
  TEXT
  TEXT Lewy przycisk na części,
  TEXT o której lekcja ma
  TEXT stronę, przenosi na nią.
  TEXT ~Naciśnij lewym przyciskiem~
  TEXT ~gniazdo antenowe~ - jest
  TEXT czerwone.
  MOVE_PEN 24, 350
  TEXT Tak działają wszystkie rysunki kursu: prawy przycisk - opis części,
  TEXT lewy - strona o niej, gdy lekcja taką ma.
  END_OF_PAGE

page 7
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Test: jak odpowiadać na pytania~
  SET_COLOURS 9, 4
  FILLED_BAR 17, 256, 335, 279
  SET_COLOURS 7, 4
  FILLED_BAR 22, 261, 45, 274
  FILLED_BAR 52, 261, 87, 274
  SET_COLOURS 14, 4
  FILLED_BAR 242, 261, 329, 274
  SET_COLOURS 13, 4
  FILLED_BAR 47, 121, 75, 149
  FILLED_BAR 47, 151, 75, 179
  FILLED_BAR 47, 181, 75, 209
  FILLED_BAR 47, 211, 75, 239
  SET_COLOURS 15, 4
  FILLED_BAR 33, 51, 65, 69
  SET_COLOURS 2, 4
  FILLED_BAR 321, 52, 327, 68
  SET_COLOURS 0, 4
  MOVE_PEN 0, 0
  PICTURE WSTTEST.CGV
  MOVE_PEN 96, 60
  PLAIN_TEXT Pytanie
  MOVE_PEN 58, 128
  PLAIN_TEXT 1
  MOVE_PEN 58, 158
  PLAIN_TEXT 2
  MOVE_PEN 58, 188
  PLAIN_TEXT 3
  MOVE_PEN 58, 218
  PLAIN_TEXT 4
  MOVE_PEN 88, 128
  PLAIN_TEXT odpowiedź
  MOVE_PEN 88, 158
  PLAIN_TEXT odpowiedź
  MOVE_PEN 88, 188
  PLAIN_TEXT odpowiedź
  MOVE_PEN 88, 218
  PLAIN_TEXT odpowiedź
  MOVE_PEN 300, 26
  PLAIN_TEXT postęp
  MOVE_PEN 16, 294
  PLAIN_TEXT MENU
  MOVE_PEN 56, 308
  PLAIN_TEXT INFO...
  MOVE_PEN 266, 294
  PLAIN_TEXT temat
  MOVE_PEN 352, 40
  TEXT Test tematu otwierasz w menu TEST
  TEXT przyciskiem tematu. Blok ma zwykle
  TEXT 10 pytań (niektóre tematy więcej):
  TEXT pierwsze jest zawsze to samo,
  TEXT dalsze losowane.
  TEXT
  TEXT Odpowiedz przyciskiem z numerem
  TEXT odpowiedzi albo klawiszami Alt+1,
  TEXT Alt+2, Alt+3 i Alt+4.
  TEXT
  TEXT Dobra odpowiedź: komunikat
  TEXT i melodia. Zła: syrena, a dobra
  TEXT odpowiedź zostaje podświetlona;
  TEXT dalej prowadzi Kontynuacja.
  TEXT
  TEXT Zielony ~wskaźnik postępu~
  TEXT z prawej strony schodzi w dół
  TEXT z każdym pytaniem bloku.
  MOVE_PEN 24, 334
  TEXT Rysunek pokazuje ekran testu w połowie wielkości. Przycisk INFO...
  TEXT (klawisze Alt+I) podaje liczbę pytań bloku oraz dobrych i złych
  TEXT odpowiedzi; MENU (Esc) przerywa test. Prawy przycisk na części rysunku
  TEXT pokaże jej dymek.
  END_OF_PAGE

page 8
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Statystyka i test ogólny~
  TEXT Po ostatnim pytaniu bloku pojawia się wykres STATYSTYKA: przy każdym
  TEXT temacie czerwony pasek pokazuje procent dobrych odpowiedzi. Nazwy
  TEXT tematów już sprawdzonych są czarne, pozostałe białe. Przykład:
  # the chart's window, its axes and three example bars
  SET_COLOURS 0, 4
  RECTANGLE 100, 80, 540, 250
  LINE 100, 98, 540, 98
  LINE 300, 106, 300, 186
  LINE 530, 106, 530, 186
  SET_COLOURS 4, 4
  FILLED_BAR 301, 110, 530, 118
  FILLED_BAR 301, 124, 461, 132
  FILLED_BAR 301, 138, 392, 146
  # the dotted lines at 25, 50 and 75 per cent: short dashes every 4 pixels
  SET_COLOURS 15, 4
  CALC_A 0
  REPEAT 20
    CALC_B 106+%A*4
    LINE 357, %B, 357, %B+1
    LINE 415, %B, 415, %B+1
    LINE 472, %B, 472, %B+1
    CALC_A %A+1
  END_REPEAT
  SET_COLOURS 0, 4
  MOVE_PEN 116, 84
  PLAIN_TEXT STATYSTYKA - procent dobrych odpowiedzi
  MOVE_PEN 120, 107
  PLAIN_TEXT SCHEMAT BLOKOWY MONO
  MOVE_PEN 176, 121
  PLAIN_TEXT GŁOWICA W.CZ.
  MOVE_PEN 200, 135
  PLAIN_TEXT BLOK P.CZ.
  SET_COLOURS 15, 4
  MOVE_PEN 200, 149
  PLAIN_TEXT BLOK WIZJI
  MOVE_PEN 200, 163
  PLAIN_TEXT BLOK FONII
  SET_COLOURS 0, 4
  MOVE_PEN 284, 192
  PLAIN_TEXT 0 %
  MOVE_PEN 399, 192
  PLAIN_TEXT 50 %
  MOVE_PEN 506, 192
  PLAIN_TEXT 100 %
  MOVE_PEN 116, 214
  PLAIN_TEXT dobre odpowiedzi: 100 %, 70 % i 40 %
  MOVE_PEN 116, 228
  PLAIN_TEXT (kropki: 25, 50 i 75 %)
  MOVE_PEN 24, 264
  TEXT ~Test ogólny~. W menu TEST duży przycisk TEST zadaje pytania losowane
  TEXT ze wszystkich tematów. Liczbę pytań, od 5 do 200, ustawiasz przyciskami
  TEXT ze strzałkami po obu stronach pola z liczbą; na początku jest ich 10.
  TEXT Wskaźnik postępu pokazuje wtedy drogę przez cały test.
  TEXT
  TEXT Przycisk INFO w menu TEST otwiera statystykę w każdej chwili. Przycisk
  TEXT w jej prawym górnym rogu (albo klawisze Alt+K) zeruje wszystkie wyniki,
  TEXT a przycisk w rogu u góry z lewej (albo Esc) zamyka wykres.
  END_OF_PAGE

page 9
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Skok: gniazdo antenowe~
  TEXT Tu prowadzi lewy przycisk na gnieździe antenowym w rysunku odbiornika.
  TEXT Gniazdo jest wejściem odbiornika: kabel koncentryczny o impedancji 75 Ω
  TEXT przynosi do niego sygnał z anteny, a gniazdo prowadzi go do głowicy w.cz.
  TEXT (tematy ANTENY TV i GŁOWICA W.CZ.).
  MOVE_PEN 0, 0
  PICTURE WSTGNIAZ.CGV
  SET_VARIABLE 3=6
  MOVE_PEN 62, 102
  PLAIN_TEXT Antena
  MOVE_PEN 90, 156
  PLAIN_TEXT kabel 75 Ω
  MOVE_PEN 186, 188
  PLAIN_TEXT Gniazdo
  MOVE_PEN 322, 158
  PLAIN_TEXT Głowica
  MOVE_PEN 330, 172
  PLAIN_TEXT w.cz.
  MOVE_PEN 405, 154
  PLAIN_TEXT p.cz.
  MOVE_PEN 504, 372
  PLAIN_TEXT POWRÓT
  MOVE_PEN 24, 230
  TEXT Skok nie zmienia porządku lekcji: Kontynuacja prowadzi stąd, jak
  TEXT zawsze, do następnej strony. Na tę stronę dojdziesz też Kontynuacją
  TEXT ze strony o statystyce.
  TEXT
  TEXT Aby wrócić do rysunku odbiornika, naciśnij lewym przyciskiem pole
  TEXT ~POWRÓT~ w prawym dolnym rogu strony. Ono także jest aktywnym polem:
  TEXT prawy przycisk pokaże jego dymek.
  END_OF_PAGE

# ---- 3. The principle of television ---------------------------------------------------------
section 10
  CLEAR_PAGE
  SET_COLOURS 0, 4
  # the bright circle of the camera's picture, computed as 71 white rows of a disc of
  # radius 35, and its upper half on the screen
  SET_COLOURS 15, 4
  CALC_A -35
  REPEAT 71
    CALC_B SQRT(1225-%A*%A)
    LINE 100-%B, 160+%A, 100+%B, 160+%A
    CALC_A %A+1
  END_REPEAT
  SET_COLOURS 15, 0
  FILLED_ELLIPSE 530, 160, 35, 35
  GREY_BAR 451, 161, 609, 219
  SET_COLOURS 0, 4
  MOVE_PEN 0, 30
  PICTURE WSTANAL.CGV
  # the camera's eleven lines, 10 pixels apart, drawn over the circle
  CIRCLE 100, 160, 35
  CALC_A 0
  REPEAT 11
    LINE 24, 110+%A*10, 176, 110+%A*10
    CALC_A %A+1
  END_REPEAT
  SET_COLOURS 4, 4
  MOVE_PEN 72, 84
  PLAIN_TEXT Analiza
  MOVE_PEN 502, 84
  PLAIN_TEXT Synteza
  SET_COLOURS 0, 4
  MOVE_PEN 76, 226
  PLAIN_TEXT kamera
  MOVE_PEN 498, 226
  PLAIN_TEXT kineskop
  MOVE_PEN 239, 120
  PLAIN_TEXT sygnał jednej linii
  MOVE_PEN 215, 198
  PLAIN_TEXT przez kanał do odbiornika
  MOVE_PEN 24, 10
  TEXT ~Zasada telewizji: analiza i synteza obrazu~
  TEXT Obrazu nie da się przesłać naraz: kanał niesie w każdej chwili jedno
  TEXT napięcie. Dlatego kamera rozkłada obraz na linie i odczytuje je punkt
  TEXT po punkcie - to ~analiza obrazu~. Jasność punktu staje się napięciem.
  MOVE_PEN 24, 250
  TEXT Odbiornik robi to samo w odwrotnym kierunku: strumień elektronów
  TEXT kineskopu biegnie po ekranie linia po linii, a jego natężenie idzie za
  TEXT napięciem sygnału - to ~synteza obrazu~. Rysunek pokazuje ekran w chwili,
  TEXT gdy obraz jest zapisany do połowy. Oba wybierania idą w jednym rytmie, bo
  TEXT nadajnik dołącza do sygnału impulsy synchronizacji.
  TEXT
  TEXT Oko widzi cały obraz, choć w każdej chwili świeci jeden punkt: świecenie
  TEXT luminoforu i bezwładność wzroku łączą linie w całość.
  TEXT Prawy przycisk na każdej z trzech części rysunku pokaże jej opis.
  END_OF_PAGE

page 11
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Wybieranie linia po linii i przeplot~
  SET_COLOURS 0, 4
  RECTANGLE 24, 40, 344, 280
  # the lines of both fields, computed: 28 pixels apart in a field, each falling 12 pixels
  # across the screen; the second field lies halfway between the lines of the first
  CALC_A 0
  REPEAT 8
    CALC_B 50+%A*28
    SET_COLOURS 0, 4
    LINE 28, %B, 340, %B+12
    SET_COLOURS 4, 4
    LINE 28, %B+14, 340, %B+26
    CALC_A %A+1
  END_REPEAT
  SET_COLOURS 0, 4
  LINE 24, 293, 44, 293
  MOVE_PEN 50, 286
  PLAIN_TEXT półobraz 1
  MOVE_PEN 264, 286
  PLAIN_TEXT nie w skali
  MOVE_PEN 24, 300
  PLAIN_TEXT 16 linii zamiast 625, powroty plamki nie są rysowane
  SET_COLOURS 4, 4
  LINE 140, 293, 160, 293
  MOVE_PEN 166, 286
  PLAIN_TEXT półobraz 2
  SET_COLOURS 0, 4
  MOVE_PEN 360, 40
  TEXT ~Wybieranie~: plamka biegnie po
  TEXT ekranie linia za linią, z lewa
  TEXT na prawo i z góry na dół.
  TEXT
  TEXT Obraz ma 625 linii. Nadaje się
  TEXT go w dwóch półobrazach po 312,5
  TEXT linii: najpierw linie czarne
  TEXT na rysunku (półobraz 1), potem
  TEXT czerwone, leżące między nimi
  TEXT (półobraz 2). Tak działa
  TEXT wybieranie międzyliniowe,
  TEXT czyli przeplot.
  TEXT
  TEXT 50 półobrazów na sekundę daje
  TEXT 25 pełnych obrazów, a ekran
  TEXT migocze słabiej, niż migotałby
  TEXT przy 25 obrazach bez przeplotu.
  MOVE_PEN 24, 318
  TEXT ~Przykład~: ile linii na sekundę i ile trwa jedna linia?
  TEXT   625 linii · 25 obrazów na sekundę = 15 625 linii na sekundę,
  TEXT   czyli częstotliwość linii 15 625 Hz;
  TEXT   czas linii:      1 / 15 625 Hz = 0,000 064 s = 64 µs;
  TEXT   czas półobrazu:  1 / 50 Hz = 0,02 s = 20 ms = 312,5 · 64 µs.
  TEXT Posłuchaj obu częstotliwości: 50 Hz to niski brum, 15 625 Hz - wysoki
  TEXT pisk, którego nie każdy już słyszy.
  # the two scanning frequencies as tones, half a second each
  TONE 50, 500
  WAIT 200
  TONE 15625, 500
  END_OF_PAGE

page 12
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Sygnał jednej linii i prąd odchylania~
  TEXT Dwie linie sygnału wizji, w każdej osiem schodków szarości od czerni
  TEXT do bieli, a pod nimi prąd cewek odchylania poziomego: narasta przez
  TEXT 52 µs i cofa plamkę w czasie wygaszania. Czas jest w skali.
  # 4 pixels a microsecond; line k starts at the sync edge x = 60 + 256 k.
  # Levels: blanking (0 V) at y 190, white (0,7 V) at y 85, sync tip (-0,3 V) at y 235.
  SET_COLOURS 8, 4
  LINE 56, 190, 614, 190
  SET_COLOURS 0, 4
  LINE 54, 190, 60, 190
  # the drawing's origin, the first sync edge at the blanking level, taken from the pen:
  # C, D := 60, 190 (A and B get the file colours and are set anew below)
  MOVE_PEN 60, 190
  LOAD_REGISTERS
  CALC_B %C
  CALC_A 0
  REPEAT 2
    CALC_C %B+%A*256
    LINE %C, %D, %C, %D+45
    LINE %C, %D+45, %C+19, %D+45
    LINE %C+19, %D+45, %C+19, %D
    LINE %C+19, %D, %C+42, %D
    LINE %C+250, %D-105, %C+250, %D
    LINE %C+250, %D, %C+256, %D
    CALC_A %A+1
  END_REPEAT
  # the grey steps: step k lasts 6,5 us (26 pixels) and stands 0,1 V (15 pixels) higher
  CALC_A 0
  CALC_D 190
  REPEAT 8
    CALC_B 190-%A*15
    CALC_C 102+%A*26
    LINE %C, %D, %C, %B
    LINE %C, %B, %C+26, %B
    LINE %C+256, %D, %C+256, %B
    LINE %C+256, %B, %C+282, %B
    CALC_D %B
    CALC_A %A+1
  END_REPEAT
  # the line deflection current: a rise over the 52 us of the picture, the return in blanking
  SET_COLOURS 4, 4
  CALC_A 0
  REPEAT 2
    CALC_C 60+%A*256
    LINE %C+42, 395, %C+250, 315
    LINE %C+250, 315, %C+298, 395
    CALC_A %A+1
  END_REPEAT
  SET_COLOURS 0, 4
  # time marks
  LINE 60, 244, 316, 244
  LINE 60, 240, 60, 248
  LINE 316, 240, 316, 248
  LINE 102, 268, 310, 268
  LINE 102, 264, 102, 272
  LINE 310, 264, 310, 272
  LINE 358, 264, 358, 272
  LINE 310, 268, 358, 268
  MOVE_PEN 8, 78
  PLAIN_TEXT 0,7 V
  MOVE_PEN 24, 183
  PLAIN_TEXT 0 V
  MOVE_PEN 4, 228
  PLAIN_TEXT -0,3 V
  MOVE_PEN 106, 100
  PLAIN_TEXT schodki szarości
  MOVE_PEN 344, 222
  PLAIN_TEXT synchronizacja 4,7 µs
  MOVE_PEN 168, 248
  PLAIN_TEXT 64 µs
  MOVE_PEN 160, 272
  PLAIN_TEXT 52 µs - obraz
  MOVE_PEN 364, 272
  PLAIN_TEXT 12 µs - wygaszanie
  SET_COLOURS 4, 4
  MOVE_PEN 24, 294
  PLAIN_TEXT prąd cewek odchylania poziomego
  MOVE_PEN 150, 330
  PLAIN_TEXT ruch w prawo
  MOVE_PEN 316, 399
  PLAIN_TEXT powrót
  SET_COLOURS 0, 4
  END_OF_PAGE

page 13
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Co robi odbiornik: od anteny do kineskopu i głośnika~
  MOVE_PEN 0, 0
  PICTURE WSTTOR.CGV
  MOVE_PEN 14, 44
  PLAIN_TEXT Antena
  MOVE_PEN 76, 86
  PLAIN_TEXT Głowica
  MOVE_PEN 84, 100
  PLAIN_TEXT w.cz.
  MOVE_PEN 175, 86
  PLAIN_TEXT Wzmacniacz
  MOVE_PEN 195, 100
  PLAIN_TEXT p.cz.
  MOVE_PEN 293, 86
  PLAIN_TEXT Detektor
  MOVE_PEN 305, 100
  PLAIN_TEXT wizji
  MOVE_PEN 395, 86
  PLAIN_TEXT Wzmacniacz
  MOVE_PEN 415, 100
  PLAIN_TEXT wizji
  MOVE_PEN 540, 44
  PLAIN_TEXT Kineskop
  MOVE_PEN 470, 130
  PLAIN_TEXT cewki
  MOVE_PEN 399, 166
  PLAIN_TEXT Separator
  MOVE_PEN 407, 180
  PLAIN_TEXT impulsów
  MOVE_PEN 515, 166
  PLAIN_TEXT Odchylanie
  MOVE_PEN 507, 180
  PLAIN_TEXT poz. i pion.
  MOVE_PEN 289, 246
  PLAIN_TEXT Tor fonii
  MOVE_PEN 297, 260
  PLAIN_TEXT 6,5 MHz
  MOVE_PEN 395, 246
  PLAIN_TEXT Wzmacniacz
  MOVE_PEN 415, 260
  PLAIN_TEXT m.cz.
  MOVE_PEN 534, 253
  PLAIN_TEXT Głośnik
  MOVE_PEN 24, 298
  TEXT Głowica w.cz. wybiera kanał i przemienia go na częstotliwość pośrednią
  TEXT (38 MHz dla wizji, 31,5 MHz dla fonii); wzmacniacz p.cz. ją wzmacnia.
  TEXT Detektor wizji odzyskuje sygnał wizji i fonię różnicową 6,5 MHz.
  TEXT Wzmacniacz wizji steruje kineskopem, tor fonii ze wzmacniaczem m.cz. -
  TEXT głośnikiem. Separator wydziela impulsy synchronizacji, a odchylanie
  TEXT daje w cewkach prąd piłokształtny linii (15 625 Hz) i półobrazów
  TEXT (50 Hz), w rytmie kamery. Prawy przycisk na bloku pokaże jego opis;
  TEXT bloki omawiają tematy grupy 1 (mapa w rozdziale 1).
  END_OF_PAGE

page 14
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Od obrazu czarno-białego do kolorowego~
  TEXT Obraz czarno-biały niesie tylko jasność. Obraz kolorowy kamera rozkłada
  TEXT na trzy barwy podstawowe: czerwoną R, zieloną G i niebieską B.
  TEXT Nadaje się jednak nie R, G i B, lecz:
  TEXT   - luminancję Y, czyli jasność, taką jak w telewizji czarno-białej:
  TEXT         Y = 0,299 R + 0,587 G + 0,114 B,
  TEXT   - informację o kolorze: sygnały różnicowe R-Y i B-Y, niesione przez
  TEXT     podnośną koloru w tym samym kanale (w systemie SECAM albo PAL).
  TEXT
  TEXT ~Przykład~: biel (R = G = B = 1): Y = 0,299 + 0,587 + 0,114 = 1;
  TEXT czysta czerwień (R = 1, G = B = 0): Y = 0,299, R-Y = 0,701, B-Y = -0,299.
  # four colours and the grey each of them gives on a black-and-white screen
  SET_COLOURS 4, 4
  FILLED_BAR 200, 174, 260, 214
  SET_COLOURS 2, 4
  FILLED_BAR 290, 174, 350, 214
  SET_COLOURS 1, 4
  FILLED_BAR 380, 174, 440, 214
  SET_COLOURS 15, 4
  FILLED_BAR 470, 174, 530, 214
  SET_COLOURS 8, 4
  FILLED_BAR 200, 234, 260, 274
  SET_COLOURS 7, 4
  FILLED_BAR 290, 234, 350, 274
  SET_COLOURS 0, 4
  FILLED_BAR 380, 234, 440, 274
  SET_COLOURS 15, 4
  FILLED_BAR 470, 234, 530, 274
  SET_COLOURS 0, 4
  RECTANGLE 290, 234, 350, 274
  RECTANGLE 470, 174, 530, 214
  RECTANGLE 470, 234, 530, 274
  MOVE_PEN 24, 188
  PLAIN_TEXT obraz kolorowy:
  MOVE_PEN 24, 248
  PLAIN_TEXT czarno-biały, Y:
  MOVE_PEN 24, 262
  PLAIN_TEXT (w przybliżeniu)
  MOVE_PEN 206, 278
  PLAIN_TEXT 0,30
  MOVE_PEN 296, 278
  PLAIN_TEXT 0,59
  MOVE_PEN 386, 278
  PLAIN_TEXT 0,11
  MOVE_PEN 496, 278
  PLAIN_TEXT 1
  MOVE_PEN 24, 300
  TEXT Telewizja kolorowa jest ~kompatybilna~: odbiornik czarno-biały bierze
  TEXT z sygnału samą luminancję i pokazuje audycję kolorową w szarościach
  TEXT (czerwień jako ciemną szarość), a odbiornik kolorowy pokazuje audycję
  TEXT czarno-białą bez barw: dla szarości R-Y = B-Y = 0, więc sygnału koloru
  TEXT nie ma. Odbiornik kolorowy odtwarza z Y, R-Y i B-Y w matrycy trzy
  TEXT sygnały R, G, B i steruje nimi trzema wyrzutniami kineskopu.
  END_OF_PAGE

# ---- 4. Television in Poland ----------------------------------------------------------------
section 15
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Telewizja w Polsce: krótka historia~
  TEXT Telewizja Polska nadaje od 1952 roku. Kolor przyszedł w 1971 roku
  TEXT w systemie SECAM, takim jak w ZSRR. W połowie lat 90. Polska
  TEXT przeszła na PAL, a do fonii doszedł cyfrowy dźwięk stereo NICAM.
  SET_COLOURS 4, 4
  FILLED_BAR 521, 218, 544, 222
  SET_COLOURS 0, 4
  MOVE_PEN 0, 0
  PICTURE WSTHIST.CGV
  MOVE_PEN 24, 228
  PLAIN_TEXT 1950
  MOVE_PEN 136, 228
  PLAIN_TEXT 1960
  MOVE_PEN 248, 228
  PLAIN_TEXT 1970
  MOVE_PEN 360, 228
  PLAIN_TEXT 1980
  MOVE_PEN 472, 228
  PLAIN_TEXT 1990
  MOVE_PEN 24, 260
  PLAIN_TEXT 25 X 1952: pierwsza audycja
  MOVE_PEN 24, 274
  PLAIN_TEXT 23 I 1953: co tydzień
  MOVE_PEN 104, 180
  PLAIN_TEXT 2 X 1970: Program 2
  MOVE_PEN 200, 140
  PLAIN_TEXT 16 III 1971: kolor, SECAM
  MOVE_PEN 362, 260
  PLAIN_TEXT 1992: ponad połowa
  MOVE_PEN 362, 274
  PLAIN_TEXT odbiorników jest
  MOVE_PEN 362, 288
  PLAIN_TEXT dwusystemowa
  MOVE_PEN 428, 314
  PLAIN_TEXT 1993-1995: PAL
  MOVE_PEN 400, 120
  PLAIN_TEXT 1994: próby NICAM
  MOVE_PEN 440, 90
  PLAIN_TEXT 1997: NICAM regularnie
  MOVE_PEN 24, 350
  TEXT Czerwony odcinek osi to przejście na PAL: najpierw Program 2, a do 1995
  TEXT roku wszystkie programy. Prawy przycisk na opisie zdarzenia pokaże
  TEXT szczegóły, na przykład dzień, od którego kolor nadawano codziennie.
  END_OF_PAGE

page 16
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Od SECAM do PAL: odbiorniki dwusystemowe~
  TEXT Pierwszą audycję kolorową nadano 16 marca 1971 roku w systemie SECAM,
  TEXT a codziennie w kolorze nadawano od 6 grudnia 1971. W systemie SECAM
  TEXT nadawał także ZSRR, więc polskie odbiorniki kolorowe miały dekodery
  TEXT SECAM. W połowie lat 90. Polska przeszła na PAL, system większości
  TEXT krajów Europy Zachodniej: najpierw Program 2, a do 1995 roku wszystkie
  TEXT programy.
  MOVE_PEN 0, 0
  PICTURE WSTDWUS.CGV
  MOVE_PEN 20, 190
  PLAIN_TEXT sygnał
  MOVE_PEN 20, 204
  PLAIN_TEXT wizji
  MOVE_PEN 200, 130
  PLAIN_TEXT luminancja Y
  MOVE_PEN 142, 176
  PLAIN_TEXT Dekoder
  MOVE_PEN 158, 190
  PLAIN_TEXT SECAM
  MOVE_PEN 142, 236
  PLAIN_TEXT Dekoder
  MOVE_PEN 170, 250
  PLAIN_TEXT PAL
  MOVE_PEN 254, 174
  PLAIN_TEXT R-Y, B-Y
  MOVE_PEN 254, 232
  PLAIN_TEXT R-Y, B-Y
  MOVE_PEN 340, 230
  PLAIN_TEXT wybór
  MOVE_PEN 340, 244
  PLAIN_TEXT systemu
  MOVE_PEN 438, 213
  PLAIN_TEXT Matryca
  MOVE_PEN 530, 200
  PLAIN_TEXT R, G, B
  MOVE_PEN 400, 270
  PLAIN_TEXT (uproszczony)
  MOVE_PEN 24, 300
  TEXT Już w 1992 roku ponad połowa odbiorników w Polsce była ~dwusystemowa~:
  TEXT miała dekodery SECAM i PAL, jak na rysunku. Oba odzyskują z sygnału
  TEXT chrominancji te same sygnały różnicowe R-Y i B-Y, więc luminancja,
  TEXT matryca i kineskop są wspólne. Do odbiorników z samym dekoderem SECAM,
  TEXT na przykład radzieckich, dokładano moduł dekodera PAL.
  TEXT Oba dekodery omawia temat SYSTEMY SECAM I PAL.
  END_OF_PAGE

page 17
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Dźwięk stereo NICAM i norma D1~
  TEXT Norma D/K pozostała: 625 linii, kanały 8 MHz, fonia FM 6,5 MHz nad nośną
  TEXT wizji. W 1994 roku zaczęły się próby, a od stycznia 1997 roku regularnie
  TEXT nadaje się cyfrowy dźwięk stereo NICAM na nośnej 5,85 MHz nad nośną
  TEXT wizji; pasmo wizji zmniejszono wtedy z 6 do 5 MHz (norma D1).
  MOVE_PEN 0, 0
  PICTURE WSTD1.CGV
  MOVE_PEN 140, 140
  PLAIN_TEXT nośna wizji
  MOVE_PEN 310, 182
  PLAIN_TEXT podnośna PAL
  MOVE_PEN 430, 212
  PLAIN_TEXT NICAM
  MOVE_PEN 530, 230
  PLAIN_TEXT fonia FM
  MOVE_PEN 200, 250
  PLAIN_TEXT pasmo wizji
  MOVE_PEN 25, 308
  PLAIN_TEXT -1,25
  MOVE_PEN 116, 308
  PLAIN_TEXT 0
  MOVE_PEN 416, 308
  PLAIN_TEXT 5
  MOVE_PEN 505, 308
  PLAIN_TEXT +6,75
  MOVE_PEN 370, 322
  PLAIN_TEXT 4,43
  MOVE_PEN 455, 322
  PLAIN_TEXT 5,85
  MOVE_PEN 498, 322
  PLAIN_TEXT 6,5
  MOVE_PEN 40, 322
  PLAIN_TEXT MHz od nośnej wizji
  MOVE_PEN 400, 110
  PLAIN_TEXT wysokości nie w skali
  MOVE_PEN 24, 344
  TEXT ~Przykład~: kanał 30 (UHF). Nośna wizji 543,25 MHz, więc NICAM leży na
  TEXT 543,25 + 5,85 = 549,10 MHz, a fonia FM na 543,25 + 6,5 = 549,75 MHz.
  TEXT Odbiornik bez NICAM nadal odbiera fonię FM - to znów kompatybilność.
  TEXT Dźwięk NICAM omawia temat STEREO.
  END_OF_PAGE

page 18
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Zapamiętaj~
  TEXT
  TEXT - Kurs ma 21 tematów w czterech grupach: odbiornik czarno-biały,
  TEXT   telewizja kolorowa, kineskopy, praktyka. Zacznij od tematu
  TEXT   SCHEMAT BLOKOWY MONO i idź za biegiem sygnału.
  TEXT
  TEXT - Kontynuacja (PgDn, Enter) - dalej; <<< (PgUp) - początek rozdziału;
  TEXT   prawy przycisk na Kontynuacji - suwak rozdziałów; MENU (Esc) - wyjście.
  TEXT
  TEXT - Żółte słowo otwiera pomoc. Prawy przycisk na części rysunku - dymek,
  TEXT   lewy - strona o tej części. DRUKUJ (Alt+D) drukuje stronę.
  TEXT
  TEXT - Test: blok zwykle 10 pytań; odpowiedź przyciskiem z numerem albo
  TEXT   klawiszami Alt+1 do Alt+4; po bloku wykres statystyki.
  TEXT
  TEXT - Kamera dokonuje analizy obrazu, kineskop - syntezy obrazu; oba
  TEXT   wybierają obraz w jednym rytmie dzięki impulsom synchronizacji.
  TEXT
  TEXT - 625 linii w dwóch półobrazach po 312,5 linii (przeplot); 50 półobrazów
  TEXT   i 25 obrazów na sekundę; linia trwa 64 µs, jej częstotliwość 15 625 Hz.
  TEXT
  TEXT - Kolor: luminancja Y i sygnały różnicowe R-Y, B-Y na podnośnej;
  TEXT   odbiornik czarno-biały widzi samą luminancję (kompatybilność).
  TEXT
  TEXT - Polska: telewizja od 1952 roku, kolor SECAM od 1971, PAL w połowie
  TEXT   lat 90., NICAM: próby w 1994, regularnie od 1997 roku.
  TEXT
  TEXT Kontynuacja kończy lekcję i wraca do menu NAUKA.
  END_OF_PAGE
