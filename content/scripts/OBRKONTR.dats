# OBRAZY KONTROLNE: test cards - the circle, the grid, the grey steps, the resolution
# wedges and bursts, the colour bars, and what each shows about a receiver.

section 1
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 14
  TEXT ~OBRAZY KONTROLNE~ - sprawdzian całego odbiornika jednym obrazem
  SET_COLOURS 0, 4
  FILLED_BAR 130, 100, 175, 130
  SET_COLOURS 8, 4
  FILLED_BAR 175, 100, 220, 130
  SET_COLOURS 15, 4
  FILLED_BAR 265, 100, 310, 130
  SET_COLOURS 0, 4
  MOVE_PEN 40, 40
  PICTURE OBRKARTA.CGV
  SET_VARIABLE 1=3
  SET_VARIABLE 2=2
  SET_VARIABLE 3=4
  SET_VARIABLE 4=5
  SET_VARIABLE 5=7
  MOVE_PEN 420, 50
  TEXT Nadawany przed
  TEXT programem i w
  TEXT przerwach ~obraz~
  TEXT ~kontrolny~ ma
  TEXT elementy dobrane
  TEXT tak, by każdy
  TEXT sprawdzał inną
  TEXT część odbiornika.
  TEXT
  TEXT Prawy przycisk
  TEXT na elemencie:
  TEXT co sprawdza.
  TEXT Lewy: strona
  TEXT o nim.
  MOVE_PEN 24, 324
  TEXT Ustaw odbiornik na obrazie kontrolnym, zanim zaczniesz regulować:
  TEXT w nim wiadomo, jak wygląda obraz poprawny - każda różnica to błąd
  TEXT odbiornika (albo anteny), a nie treści programu.
  END_OF_PAGE

section 2
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 14
  TEXT ~Koło~ - geometria obrazu
  CIRCLE 150, 150, 90
  # the flattened circle, computed point by point
  CALC_A 0
  CALC_B 550
  CALC_D 150
  REPEAT 36
    CALC_C 440+110*COS((%A+1)*3.14159/18)
    CALC_D 150+60*SIN((%A+1)*3.14159/18)
    LINE %B, 150+60*SIN(%A*3.14159/18), %C, %D
    CALC_B %C
    CALC_A %A+1
  END_REPEAT
  MOVE_PEN 90, 250
  TEXT poprawne
  MOVE_PEN 380, 250
  TEXT spłaszczone
  MOVE_PEN 24, 280
  TEXT Koło na obrazie kontrolnym ma dokładnie okrągły kształt przy
  TEXT proporcjach ekranu ~4:3~. Spłaszczone koło (elipsa pozioma) oznacza
  TEXT za małą amplitudę odchylania pionowego lub za dużą poziomego;
  TEXT elipsa pionowa - odwrotnie. Koło jajowate, szersze u góry niż
  TEXT u dołu, wskazuje na złą ~liniowość~ odchylania pionowego.
  TEXT Koło przesunięte względem ramki: złe centrowanie rastra.
  END_OF_PAGE

page 3
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 14
  TEXT ~Siatka~ - liniowość i zbieżność
  # a good grid, and one with pincushion distortion: the lines bow to the centre
  CALC_A 0
  REPEAT 7
    LINE 40+%A*30, 60, 40+%A*30, 240
    LINE 40, 60+%A*30, 220, 60+%A*30
    CALC_B (%A-3)*30
    LINE 420+%B, 60, 420+%B*0.85, 150
    LINE 420+%B*0.85, 150, 420+%B, 240
    LINE 330, 150+%B, 420, 150+%B*0.85
    LINE 420, 150+%B*0.85, 510, 150+%B
    CALC_A %A+1
  END_REPEAT
  MOVE_PEN 80, 250
  TEXT siatka poprawna
  MOVE_PEN 340, 250
  TEXT zniekształcenie poduszkowe
  MOVE_PEN 24, 280
  TEXT Linie siatki muszą być proste i równo odległe. Kratki ciaśniejsze
  TEXT u jednej krawędzi: zła ~liniowość~ odchylania. Krawędzie wklęsłe
  TEXT (~poduszka~) lub wypukłe (beczka): zła korekcja rastra.
  TEXT W kineskopie kolorowym białe linie siatki pokazują ~zbieżność~:
  TEXT gdy trzy strumienie nie trafiają w ten sam punkt, linie mają
  TEXT czerwone, zielone lub niebieskie obwódki.
  END_OF_PAGE

page 4
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 14
  TEXT ~Schodki szarości~ - jasność, kontrast, balans bieli
  SET_COLOURS 0, 4
  FILLED_BAR 60, 60, 180, 160
  SET_COLOURS 8, 4
  FILLED_BAR 180, 60, 300, 160
  SET_COLOURS 7, 4
  FILLED_BAR 300, 60, 420, 160
  SET_COLOURS 15, 4
  FILLED_BAR 420, 60, 540, 160
  SET_COLOURS 0, 4
  RECTANGLE 60, 60, 540, 160
  MOVE_PEN 100, 168
  TEXT czerń
  MOVE_PEN 464, 168
  TEXT biel
  MOVE_PEN 24, 200
  TEXT Schodki to kilka (zwykle 5 lub 6) pól o równo rosnącej jasności.
  TEXT Poprawnie ustawiony odbiornik pokazuje każdy stopień osobno:
  TEXT - ~jasność~ za mała: ciemne stopnie zlewają się w czerń,
  TEXT - jasność za duża: czerń jest szara, obraz "wyblakły",
  TEXT - ~kontrast~ za duży: jasne stopnie zlewają się w biel,
  TEXT   a biel może się rozmywać ("kwitnienie" plamki).
  TEXT W odbiorniku kolorowym schodki muszą być czysto szare od czerni
  TEXT do bieli - zabarwienie któregoś stopnia to zły ~balans bieli~
  TEXT (punkty pracy i wzmocnienia trzech wyrzutni).
  END_OF_PAGE

section 5
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 14
  TEXT ~Klin rozdzielczości~ - ostrość i pasmo toru wizji
  # a wedge of converging lines
  CALC_A 0
  REPEAT 9
    LINE 40, 60+%A*20, 300, 130+%A*2.5
    CALC_A %A+1
  END_REPEAT
  LINE 300, 130, 300, 150
  MOVE_PEN 40, 250
  TEXT linie zbiegają się w prawo
  MOVE_PEN 340, 60
  TEXT Klin to linie zbiegające
  TEXT się coraz gęściej. Miejsce,
  TEXT w którym przestają być
  TEXT widoczne osobno, mówi,
  TEXT ile szczegółów przenosi
  TEXT odbiornik.
  TEXT
  TEXT Klin pionowy sprawdza
  TEXT pasmo toru wizji, poziomy
  TEXT - skupienie plamki i
  TEXT przeplot linii.
  MOVE_PEN 24, 280
  TEXT Rozdzielczość pozioma zależy od pasma: w części czynnej linii (52 us)
  TEXT sygnał 1 MHz daje 52 pary pasków (czarny i biały). Przy paśmie
  TEXT 6 MHz (OIRT) możliwe jest ok. 310 par, czyli ponad 600 punktów
  TEXT w linii. Przy odstrojonej p.cz. lub złym ~skupieniu~ klin zlewa się
  TEXT w szarą plamę daleko przed swoim końcem.
  END_OF_PAGE

page 6
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 14
  TEXT ~Paczki częstotliwości~ - pasmo zmierzone jednym rzutem oka
  MOVE_PEN 20, 70
  PICTURE OBRPACZK.CGV
  MOVE_PEN 24, 44
  TEXT sygnał nadany: 1, 2, 3, 4 i 5 MHz
  MOVE_PEN 24, 304
  TEXT odebrany przez tor o paśmie ok. 3,5 MHz
  MOVE_PEN 24, 330
  TEXT Paczki to pola pionowych pasków o coraz wyższej częstotliwości.
  TEXT Na ekranie wszystkie powinny mieć ten sam kontrast. Gdy tor wizji
  TEXT obcina pasmo (odstrojony filtr p.cz., zła ~głowica~), paczki
  TEXT wysokich częstotliwości stają się szare: obraz traci ostrość.
  END_OF_PAGE

section 7
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 14
  TEXT ~Pasy barwne~ - sprawdzian toru koloru
  SET_COLOURS 15, 4
  FILLED_BAR 40, 50, 110, 190
  SET_COLOURS 14, 4
  FILLED_BAR 110, 50, 180, 190
  SET_COLOURS 11, 4
  FILLED_BAR 180, 50, 250, 190
  SET_COLOURS 10, 4
  FILLED_BAR 250, 50, 320, 190
  SET_COLOURS 13, 4
  FILLED_BAR 320, 50, 390, 190
  SET_COLOURS 12, 4
  FILLED_BAR 390, 50, 460, 190
  SET_COLOURS 9, 4
  FILLED_BAR 460, 50, 530, 190
  SET_COLOURS 0, 4
  FILLED_BAR 530, 50, 600, 190
  RECTANGLE 40, 50, 600, 190
  MOVE_PEN 52, 196
  TEXT biały
  MOVE_PEN 122, 196
  TEXT żółty
  MOVE_PEN 192, 196
  TEXT cyjan
  MOVE_PEN 262, 196
  TEXT ziel.
  MOVE_PEN 332, 196
  TEXT purp.
  MOVE_PEN 402, 196
  TEXT czerw.
  MOVE_PEN 472, 196
  TEXT nieb.
  MOVE_PEN 542, 196
  TEXT czarny
  MOVE_PEN 24, 224
  TEXT Osiem pasów w stałej kolejności: od najjaśniejszego do najciemniejszego.
  TEXT Każdy pas ma inną kombinację R, G i B (1 lub 0), więc sprawdzają
  TEXT one cały ~dekoder~: przy braku sygnału B-Y znikną różnice między
  TEXT bielą a żółtym; przy braku R-Y - między bielą a cyjanem.
  TEXT Zły ~odcień~ (przesunięta faza) zmienia barwy pasów, złe ~nasycenie~
  TEXT czyni je bladymi albo krzykliwymi. Pasy widziane bez koloru to
  TEXT schodki szarości - tak sprawdza się też tor luminancji.
  TEXT W SECAM na granicach pasów widać ewentualne smugi dekodera FM.
  END_OF_PAGE

page 8
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 14
  TEXT ~Przejścia czarno-białe~ - smugi, odbicia i przeregulowania
  # a signal edge: ideal, smeared, and with ringing
  LINE 40, 140, 120, 140
  LINE 120, 140, 120, 70
  LINE 120, 70, 200, 70
  CALC_A 0
  CALC_B 140
  REPEAT 40
    CALC_C 70+70*EXP(-%A/8)
    LINE 240+%A*2, %B, 242+%A*2, %C
    CALC_B %C
    CALC_A %A+1
  END_REPEAT
  LINE 220, 140, 240, 140
  CALC_A 0
  CALC_B 140
  REPEAT 40
    CALC_C 70-40*EXP(-%A/10)*SIN(%A*0.6)
    LINE 420+%A*2, %B, 422+%A*2, %C
    CALC_B %C
    CALC_A %A+1
  END_REPEAT
  LINE 400, 140, 420, 140
  MOVE_PEN 40, 160
  TEXT poprawne           smuga               dzwonienie
  MOVE_PEN 24, 200
  TEXT Czarne i białe pola o ostrych krawędziach sprawdzają odpowiedź
  TEXT toru wizji na skok sygnału:
  TEXT - ~smuga~ za białym polem: zbyt wąskie pasmo, zły detektor lub
  TEXT   opadanie charakterystyki p.cz.,
  TEXT - powtórzone, zanikające obwódki (~dzwonienie~): podbite wysokie
  TEXT   częstotliwości, np. przez zły filtr lub za ostrą korekcję,
  TEXT - wyraźny drugi obraz przesunięty w prawo: odbicia (duch),
  TEXT   wina anteny, nie odbiornika.
  END_OF_PAGE

section 9
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 14
  TEXT ~Regulacja odbiornika na obrazie kontrolnym~
  TEXT
  TEXT Kolejność pracy serwisanta:
  TEXT   1. dostrój kanał - najlepsza ostrość paczek, brak przesłuchów,
  TEXT   2. ~jasność~ i ~kontrast~ - wszystkie schodki szarości widoczne,
  TEXT   3. geometria - okrągłe koło, równa siatka, obraz w ramce,
  TEXT   4. zbieżność i czystość barw (kineskop kolorowy),
  TEXT   5. balans bieli - szare schodki bez zabarwienia,
  TEXT   6. dekoder - poprawne pasy barwne, odcień i nasycenie.
  TEXT
  TEXT W warsztacie zamiast nadajnika używa się generatora obrazu
  TEXT kontrolnego, który daje sygnał na wybranym kanale. Poniżej
  TEXT program pokaże obraz kontrolny na całym ekranie.
  RUN_PROGRAM PATRUN $LAUNCHWORD
  REQUEST_GRAPHICS_RESET
  END_OF_PAGE
