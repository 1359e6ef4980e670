# style: strict
# OBRAZY KONTROLNE: the test card of the course shown early, its fields one by one
# (grid and circle, grey scale, frequency gratings, colour bars, needle pulse and edges),
# the card as faults change it, the adjustment of a set with it, a fault table, a summary.

section 1
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 14
  TEXT ~OBRAZY KONTROLNE~ - po co nadaje się planszę znaną z góry
  MOVE_PEN 24, 50
  TEXT Obraz z kamery nie nadaje się do sprawdzania odbiornika: nie wiemy,
  TEXT jak powinien wyglądać. ~Obraz kontrolny~ (plansza kontrolna) jest
  TEXT obrazem znanym co do punktu. Każde jego pole wytwarza sygnał o ściśle
  TEXT określonym kształcie: równe linie, skok od czerni do bieli, prążki
  TEXT o znanej częstotliwości, pasy o znanej barwie. Każda różnica między
  TEXT tym, co widać na ekranie, a samą planszą jest więc błędem toru
  TEXT sygnału - anteny, głowicy, p.cz., toru wizji, dekodera, odchylania
  TEXT albo kineskopu - a nie cechą programu.
  TEXT
  TEXT Planszę nadaje się w przerwach programu. W warsztacie daje ją
  TEXT ~generator obrazu kontrolnego~: wytwarza sygnał w.cz. na wybranym
  TEXT kanale (wejście antenowe) albo sygnał wizji 1 V międzyszczytowo
  TEXT na 75 Ω (wejście wizji). Plansze elektroniczne z kołem i siatką
  TEXT stosowano powszechnie w systemie PAL; dla SECAM używano podobnych.
  TEXT
  TEXT Na następnej stronie zobaczysz planszę tego kursu na całym ekranie,
  TEXT a potem poznasz kolejno jej pola i to, co każde z nich sprawdza.
  END_OF_PAGE

page 2
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 14
  TEXT ~Plansza kontrolna na całym ekranie~
  MOVE_PEN 24, 60
  TEXT Za chwilę program pokaże na całym ekranie obraz kontrolny:
  TEXT szare tło z białą siatką kwadratów, duże białe koło, w nim napis
  TEXT stacji, czarne i białe bloki z cienką czarną kreską, rząd pasów
  TEXT barwnych, krzyż środka z zegarem, pięć pól prążków, skalę
  TEXT szarości od czerni do bieli i u dołu napis w czarnym polu;
  TEXT po bokach - kolorowe bloki.
  TEXT
  TEXT Ekran komputera tylko naśladuje planszę nadawaną: barwy są
  TEXT mieszane z punktów, a częstotliwości prążków są zbliżone do podanych
  TEXT w lekcji, nie dokładne. Liczy się układ pól, nie pomiar na ekranie.
  TEXT
  TEXT Przyjrzyj się planszy dokładnie: na następnych stronach omawiamy każde
  TEXT z tych pól.
  TEXT
  TEXT ~Naciśnij dowolny klawisz, aby wrócić~ do lekcji.
  WAIT 3000
  RUN_PROGRAM PATRUN $LAUNCHWORD
  REQUEST_GRAPHICS_RESET
  END_OF_PAGE

page 3
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 10
  TEXT ~Układ pól planszy~ (w połowie skali ekranu 640 x 480)
  # the circle white as on the card, then the layout over it
  SET_COLOURS 15, 0
  FILLED_ELLIPSE 176, 160, 110, 110
  # side blocks in colour
  SET_COLOURS 10, 4
  FILLED_BAR 36, 60, 55, 160
  FILLED_BAR 297, 60, 316, 160
  SET_COLOURS 11, 4
  FILLED_BAR 55, 60, 74, 95
  FILLED_BAR 278, 60, 297, 95
  SET_COLOURS 12, 4
  FILLED_BAR 36, 160, 55, 260
  SET_COLOURS 9, 4
  FILLED_BAR 297, 160, 316, 260
  SET_COLOURS 6, 4
  FILLED_BAR 55, 225, 74, 260
  FILLED_BAR 278, 225, 297, 260
  # colour bars in colour: yellow, cyan, green, magenta, red, blue
  SET_COLOURS 14, 4
  FILLED_BAR 66, 114, 102, 151
  SET_COLOURS 11, 4
  FILLED_BAR 103, 114, 139, 151
  SET_COLOURS 10, 4
  FILLED_BAR 139, 114, 176, 151
  SET_COLOURS 13, 4
  FILLED_BAR 176, 114, 213, 151
  SET_COLOURS 12, 4
  FILLED_BAR 213, 114, 249, 151
  SET_COLOURS 9, 4
  FILLED_BAR 249, 114, 286, 151
  # grey scale, each step in the nearest of the four greys
  SET_COLOURS 0, 4
  FILLED_BAR 66, 207, 110, 225
  SET_COLOURS 8, 4
  FILLED_BAR 110, 207, 176, 225
  SET_COLOURS 7, 4
  FILLED_BAR 176, 207, 242, 225
  SET_COLOURS 0, 4
  FILLED_BAR 138, 59, 211, 77
  FILLED_BAR 66, 77, 120, 95
  FILLED_BAR 231, 77, 286, 95
  FILLED_BAR 121, 226, 231, 244
  SET_COLOURS 0, 4
  MOVE_PEN 16, 40
  PICTURE OBRPLAN.CGV
  SET_VARIABLE 1=4
  SET_VARIABLE 2=8
  SET_VARIABLE 3=7
  SET_VARIABLE 4=6
  SET_VARIABLE 5=5
  SET_VARIABLE 7=4
  MOVE_PEN 350, 40
  TEXT siatka 17 x 13
  MOVE_PEN 350, 80
  TEXT bloki, impuls igłowy
  MOVE_PEN 350, 124
  TEXT pasy barwne
  MOVE_PEN 350, 148
  TEXT krzyż i zegar
  MOVE_PEN 350, 178
  TEXT prążki 0,8-4,8 MHz
  MOVE_PEN 350, 208
  TEXT skala szarości
  MOVE_PEN 350, 236
  TEXT koło
  LINE 288, 86, 344, 86
  LINE 288, 131, 344, 131
  LINE 272, 155, 344, 155
  LINE 270, 185, 344, 185
  LINE 288, 215, 344, 215
  LINE 258, 243, 344, 243
  MOVE_PEN 24, 292
  TEXT Prawy przycisk na polu: co ono sprawdza. Lewy przycisk na siatce,
  TEXT kole, blokach, pasach, prążkach lub skali: strona o tym polu.
  TEXT Prawie wszystkie pola leżą w dużym białym kole; wokół niego
  TEXT jest siatka, a po bokach kolorowe bloki, które pokazują, czy obraz
  TEXT mieści się w ramce ekranu. Zegar podaje godzinę i dowodzi, że obraz
  TEXT jest nadawany teraz, a nie zatrzymany.
  END_OF_PAGE

section 4
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 10
  TEXT ~Siatka i koło~ - geometria i liniowość
  MOVE_PEN 16, 40
  PICTURE OBRSIATK.CGV
  MOVE_PEN 346, 40
  TEXT Siatka to równe kwadraty
  TEXT (tu 17 x 13). Na dobrze
  TEXT ustawionym odbiorniku:
  TEXT - wszystkie linie proste,
  TEXT - odstępy równe w całym
  TEXT   ekranie (~liniowość~),
  TEXT - kratki kwadratowe, nie
  TEXT   prostokątne (proporcje
  TEXT   ~4:3~),
  TEXT - białe linie bez barwnych
  TEXT   obwódek (~zbieżność~).
  TEXT Koło musi być okrągłe:
  TEXT jego szerokość równa się
  TEXT wysokości.
  MOVE_PEN 24, 296
  TEXT Przykład: na planszach z kołem ma ono typowo średnicę około 440
  TEXT linii z 575 czynnych, czyli 440 / 575 ≈ 0,77 wysokości obrazu (koło
  TEXT planszy kursu jest większe: 440 z 480 punktów, około 0,92). Na ekranie
  TEXT o wysokości obrazu 30 cm (szerokość 40 cm przy 4:3) takie koło ma
  TEXT około 0,77 · 30 ≈ 23 cm średnicy - i tyle samo trzeba zmierzyć
  TEXT w poziomie. Gdy w poziomie jest 25 cm, a w pionie 23 cm, za duża
  TEXT jest amplituda odchylania poziomego (szerokość) albo za mała
  TEXT pionowego (wysokość).
  END_OF_PAGE

page 5
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 10
  TEXT ~Skala szarości~ - jasność, kontrast, balans bieli
  # ten steps from black to white: the four greys and their line mixtures
  SET_COLOURS 0, 4
  FILLED_BAR 36, 44, 604, 120
  FILLED_BAR 40, 48, 95, 116
  FILLED_BAR 97, 48, 152, 116
  FILLED_BAR 154, 48, 209, 116
  SET_COLOURS 8, 4
  FILLED_BAR 211, 48, 266, 116
  FILLED_BAR 268, 48, 323, 116
  FILLED_BAR 325, 48, 380, 116
  SET_COLOURS 7, 4
  FILLED_BAR 382, 48, 437, 116
  FILLED_BAR 439, 48, 494, 116
  FILLED_BAR 496, 48, 551, 116
  SET_COLOURS 15, 4
  FILLED_BAR 553, 48, 600, 116
  CALC_A 0
  REPEAT 23
    SET_COLOURS 8, 4
    LINE 97, 48+%A*3, 152, 48+%A*3
    LINE 154, 48+%A*3, 209, 48+%A*3
    LINE 154, 49+%A*3, 209, 49+%A*3
    SET_COLOURS 7, 4
    LINE 268, 48+%A*3, 323, 48+%A*3
    LINE 325, 48+%A*3, 380, 48+%A*3
    LINE 325, 49+%A*3, 380, 49+%A*3
    SET_COLOURS 15, 4
    LINE 439, 48+%A*3, 494, 48+%A*3
    LINE 496, 48+%A*3, 551, 48+%A*3
    LINE 496, 49+%A*3, 551, 49+%A*3
    CALC_A %A+1
  END_REPEAT
  SET_COLOURS 0, 4
  MOVE_PEN 40, 126
  TEXT czerń
  MOVE_PEN 121, 126
  TEXT 1
  MOVE_PEN 178, 126
  TEXT 2
  MOVE_PEN 235, 126
  TEXT 3
  MOVE_PEN 292, 126
  TEXT 4
  MOVE_PEN 349, 126
  TEXT 5
  MOVE_PEN 406, 126
  TEXT 6
  MOVE_PEN 463, 126
  TEXT 7
  MOVE_PEN 520, 126
  TEXT 8
  MOVE_PEN 560, 126
  TEXT biel
  MOVE_PEN 24, 156
  TEXT Skala to rząd pól o równo rosnącej jasności; nasza plansza ma ich
  TEXT dziesięć, od czerni do bieli. Dobrze ustawiony odbiornik pokazuje
  TEXT każdy stopień osobno i każdy czysto szary:
  TEXT - ~jasność~ za mała: ciemne stopnie zlewają się z czernią,
  TEXT - jasność za duża: czerń staje się szara, obraz jest wyblakły,
  TEXT - ~kontrast~ za duży: jasne stopnie zlewają się z bielą,
  TEXT - kontrast za mały: biel jest szara, różnice stopni małe,
  TEXT - stopnie zabarwione: zły ~balans bieli~ - w ciemnych stopniach
  TEXT   zły balans w czerni (punkty odcięcia wyrzutni), w jasnych -
  TEXT   zły balans w bieli (wzmocnienia R i B).
  TEXT Przykład: sygnał wizji ma od czerni do bieli 700 mV; dziesięć pól
  TEXT to dziewięć równych skoków po około 700 / 9 ≈ 78 mV. Oscyloskop
  TEXT w punkcie kontrolnym PK1 pokazuje je jako schodki (strona 13).
  END_OF_PAGE

page 6
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 10
  TEXT ~Prążki częstotliwości~ - pasmo toru wizji
  # five gratings 0,8 1,8 2,8 3,8 4,8 MHz, 100 px = 4 µs (25 px/µs), computed
  CALC_A 0
  REPEAT 200
    CALC_B 50+%A/2
    LINE %B, 130, %B, 130-30*(1+SIN(2*3.14159*0.8*%A/50))
    CALC_A %A+1
  END_REPEAT
  CALC_A 0
  REPEAT 200
    CALC_B 160+%A/2
    LINE %B, 130, %B, 130-30*(1+SIN(2*3.14159*1.8*%A/50))
    CALC_B 270+%A/2
    LINE %B, 130, %B, 130-30*(1+SIN(2*3.14159*2.8*%A/50))
    CALC_B 380+%A/2
    LINE %B, 130, %B, 130-30*(1+SIN(2*3.14159*3.8*%A/50))
    CALC_B 490+%A/2
    LINE %B, 130, %B, 130-30*(1+SIN(2*3.14159*4.8*%A/50))
    CALC_A %A+1
  END_REPEAT
  LINE 50, 130, 590, 130
  LINE 50, 60, 50, 130
  MOVE_PEN 56, 136
  TEXT 0,8 MHz     1,8 MHz     2,8 MHz     3,8 MHz     4,8 MHz
  MOVE_PEN 56, 154
  TEXT napięcie w linii (w górę - biel); każde pole to 4 µs
  MOVE_PEN 24, 184
  TEXT Pięć pól pionowych prążków: sygnał w każdej linii jest w nich
  TEXT sinusoidą 0,8, 1,8, 2,8, 3,8 i 4,8 MHz. Prążki o danej częstotliwości
  TEXT widać tylko wtedy, gdy tor wizji przenosi tę częstotliwość - więc
  TEXT pola prążków mierzą ~pasmo~, czyli rozdzielczość poziomą obrazu.
  TEXT Przykład: okres 0,8 MHz to 1 / 0,8 = 1,25 µs; w części czynnej
  TEXT linii (52 µs) zmieściłoby się 52 / 1,25 ≈ 42 okresy, czyli 42 pary
  TEXT pasków. Przy 4,8 MHz okres to około 0,21 µs i 52 · 4,8 ≈ 250 okresów:
  TEXT około 500 czarnych i białych pasków w linii. Tor o paśmie 6 MHz
  TEXT (system D/K) pokazuje wszystkie pięć pól z równym kontrastem;
  TEXT gdy pasmo spada, najpierw szarzeje pole 4,8 MHz, potem 3,8 MHz.
  END_OF_PAGE

page 7
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 10
  TEXT ~Pasy barwne~ - dekoder, odcień i nasycenie
  SET_COLOURS 14, 4
  FILLED_BAR 40, 44, 129, 130
  SET_COLOURS 11, 4
  FILLED_BAR 131, 44, 220, 130
  SET_COLOURS 10, 4
  FILLED_BAR 222, 44, 311, 130
  SET_COLOURS 13, 4
  FILLED_BAR 313, 44, 402, 130
  SET_COLOURS 12, 4
  FILLED_BAR 404, 44, 493, 130
  SET_COLOURS 9, 4
  FILLED_BAR 495, 44, 584, 130
  SET_COLOURS 0, 4
  RECTANGLE 38, 42, 586, 132
  MOVE_PEN 60, 138
  TEXT żółty    błękitny    zielony   purpurowy   czerwony   niebieski
  MOVE_PEN 60, 154
  TEXT Y 0,89    Y 0,70     Y 0,59     Y 0,41     Y 0,30     Y 0,11
  MOVE_PEN 24, 184
  TEXT Sześć pasów: żółty, ~błękitny~, zielony, purpurowy, czerwony,
  TEXT niebieski - leży w kole między rzędem bloków a krzyżem. Każdy pas
  TEXT to inna para sygnałów różnicowych R-Y i B-Y, więc pasy sprawdzają
  TEXT cały ~dekoder koloru~: ~odcień~ (barwa każdego pasa), ~nasycenie~
  TEXT (pasy blade albo krzykliwe) i brak jednego sygnału różnicowego
  TEXT (złe barwy kilku pasów przy niezmienionej ich luminancji).
  TEXT Przykład: luminancja Y = 0,299 R + 0,587 G + 0,114 B. Dla żółtego
  TEXT (R = G = 1, B = 0) Y = 0,299 + 0,587 ≈ 0,89, dla niebieskiego 0,11.
  TEXT Luminancja pasów maleje więc od lewej do prawej: przy wyłączonym
  TEXT kolorze widać schodki szarości, co sprawdza też tor luminancji.
  TEXT Wiele plansz ma jeszcze pas biały przed żółtym i czarny za niebieskim:
  TEXT razem osiem pasów o luminancji malejącej od 1 do 0.
  END_OF_PAGE

page 8
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 10
  TEXT ~Impuls igłowy~ i krawędzie - smugi, dzwonienie, odbicia
  # the response of the video path to a black-white edge: good, smeared, ringing
  LINE 40, 130, 100, 130
  LINE 100, 130, 100, 60
  LINE 100, 60, 180, 60
  CALC_A 0
  CALC_B 130
  REPEAT 40
    CALC_C 60+70*EXP(-%A/8)
    LINE 240+%A*2, %B, 242+%A*2, %C
    CALC_B %C
    CALC_A %A+1
  END_REPEAT
  LINE 220, 130, 240, 130
  CALC_A 0
  CALC_B 130
  REPEAT 40
    CALC_C 60-35*EXP(-%A/10)*SIN(%A*0.6)
    LINE 420+%A*2, %B, 422+%A*2, %C
    CALC_B %C
    CALC_A %A+1
  END_REPEAT
  LINE 400, 130, 420, 130
  MOVE_PEN 76, 140
  TEXT poprawna
  MOVE_PEN 258, 140
  TEXT smuga
  MOVE_PEN 418, 140
  TEXT dzwonienie
  MOVE_PEN 40, 156
  TEXT (napięcie sygnału wizji przy skoku z czerni do bieli; nie w skali)
  MOVE_PEN 24, 186
  TEXT Czarne i białe bloki mają ostre krawędzie, a ~impuls igłowy~ to
  TEXT bardzo wąska czarna kreska na białym tle. Tor wizji powinien oddać
  TEXT je bez zmian:
  TEXT - ~smuga~ za krawędzią lub rozmyta kreska: za wąskie pasmo,
  TEXT - powtarzające się, zanikające obwódki (~dzwonienie~): zbyt podbite
  TEXT   wysokie częstotliwości, źle zestrojone obwody,
  TEXT - drugi, słabszy obraz kreski przesunięty w prawo: odbicie fali
  TEXT   (duch) od budynków lub wzniesień - usuwa go antena, nie odbiornik.
  TEXT Przykład: 1 µs opóźnienia to około 300 m dłuższej drogi fali
  TEXT i około 1/52 szerokości obrazu. Duch opóźniony o 2 µs leży 2/52
  TEXT szerokości w prawo: na ekranie o szerokości 40 cm około 1,5 cm.
  END_OF_PAGE

section 9
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 10
  TEXT ~Plansza z usterką~: zła zbieżność
  SET_COLOURS 12, 4
  MOVE_PEN 19, 42
  PICTURE OBRSIATK.CGV
  SET_COLOURS 9, 4
  MOVE_PEN 13, 38
  PICTURE OBRSIATK.CGV
  SET_COLOURS 10, 4
  MOVE_PEN 16, 40
  PICTURE OBRSIATK.CGV
  SET_COLOURS 0, 4
  MOVE_PEN 346, 40
  TEXT Zamiast białych linii
  TEXT siatki widać trzy:
  TEXT czerwoną, zieloną
  TEXT i niebieską, przesunięte
  TEXT względem siebie. Trzy
  TEXT strumienie nie trafiają
  TEXT w to samo miejsce ekranu.
  TEXT
  TEXT Błąd jednakowy w całym
  TEXT obrazie: ~zbieżność~
  TEXT ~statyczna~ (magnesy
  TEXT na szyjce kineskopu).
  TEXT Błąd rosnący ku brzegom:
  TEXT zbieżność dynamiczna.
  MOVE_PEN 24, 296
  TEXT Rysunek: R i B przesunięte względem G o 3 punkty w poziomie i 2 w pionie.
  TEXT Zbieżność ocenia się na siatce i krzyżu środka, nie na obrazie
  TEXT programu: cienka biała linia rozszczepia się na barwne linie już
  TEXT przy błędzie ułamka milimetra. Przed zbieżnością trzeba ustawić
  TEXT geometrię, bo każda zmiana amplitudy odchylania ją zmienia.
  END_OF_PAGE

page 10
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 10
  TEXT ~Plansza z usterką~: za wąskie pasmo
  # the gratings after a path that passes about 2,5 MHz: the swing falls with frequency,
  # 3,8 and 4,8 MHz are left at the mean level (a flat grey)
  CALC_A 0
  REPEAT 200
    CALC_B 50+%A/2
    LINE %B, 130, %B, 130-30*(1+0.95*SIN(2*3.14159*0.8*%A/50))
    CALC_B 160+%A/2
    LINE %B, 130, %B, 130-30*(1+0.7*SIN(2*3.14159*1.8*%A/50))
    CALC_B 270+%A/2
    LINE %B, 130, %B, 130-30*(1+0.3*SIN(2*3.14159*2.8*%A/50))
    CALC_A %A+1
  END_REPEAT
  FILLED_BAR 380, 100, 480, 130
  FILLED_BAR 490, 100, 590, 130
  LINE 50, 130, 590, 130
  LINE 50, 60, 50, 130
  MOVE_PEN 56, 136
  TEXT 0,8 MHz     1,8 MHz     2,8 MHz     3,8 MHz     4,8 MHz
  MOVE_PEN 56, 154
  TEXT wahania napięcia maleją; 3,8 i 4,8 MHz - stałe napięcie: szarość
  MOVE_PEN 24, 186
  TEXT Tak wygląda plansza, gdy tor przenosi tylko około 2,5 MHz: niskie
  TEXT prążki są wyraźne, 2,8 MHz blade, a wyższe zlały się w jednolicie
  TEXT szare pola - średnią jasność prążków. Obraz jest nieostry w poziomie,
  TEXT krawędzie bloków mają smugi. Przyczyny:
  TEXT - odstrojony wzmacniacz p.cz. (zła charakterystyka przenoszenia),
  TEXT - źle dostrojony kanał w głowicy,
  TEXT - uszkodzony tor luminancji (filtr, linia opóźniająca).
  TEXT Szare prążki przy ostrych poziomych liniach siatki - winne pasmo;
  TEXT rozmyte wszystkie linie, także poziome - winna ostrość plamki
  TEXT (~skupienie~) w kineskopie.
  END_OF_PAGE

page 11
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 10
  TEXT ~Plansza z usterką~: nieliniowość pionowa
  MOVE_PEN 16, 40
  PICTURE OBRNIELI.CGV
  MOVE_PEN 16, 286
  PLAIN_TEXT nie w skali
  MOVE_PEN 346, 40
  TEXT Kratki u góry są wyższe,
  TEXT u dołu coraz niższe; koło
  TEXT ma kształt jaja, szersze
  TEXT u dołu. Prąd odchylania
  TEXT pionowego nie narasta
  TEXT liniowo (piła wygięta).
  TEXT
  TEXT Przyczyny: regulacja liniowości
  TEXT pionowej, ujemne sprzężenie
  TEXT ~generatora pola~, stopień
  TEXT końcowy odchylania pola.
  TEXT Nieliniowość pozioma: kratki
  TEXT węższe z jednej strony -
  TEXT ~cewka liniowości~.
  MOVE_PEN 24, 300
  TEXT Przykład pomiaru: na ekranie o wysokości obrazu 30 cm trzynaście
  TEXT rzędów siatki ma średnio po 30 / 13 ≈ 2,3 cm. Gdy najwyższy ma 2,8 cm,
  TEXT a najniższy 1,8 cm, błąd liniowości to (2,8 - 1,8) / 2,3 ≈ 43 %:
  TEXT plansza wyraźnie zła. Przed regulacją liniowości ustaw wysokość tak,
  TEXT by koło było okrągłe.
  END_OF_PAGE

page 12
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 10
  TEXT ~Plansza z usterką~: zła skala szarości
  # contrast too high: steps 1..5 apart (line mixtures as on page 5), 6..9 all white
  SET_COLOURS 0, 4
  FILLED_BAR 36, 40, 604, 80
  FILLED_BAR 40, 44, 95, 76
  FILLED_BAR 97, 44, 152, 76
  FILLED_BAR 154, 44, 209, 76
  SET_COLOURS 8, 4
  FILLED_BAR 211, 44, 266, 76
  FILLED_BAR 268, 44, 323, 76
  FILLED_BAR 325, 44, 380, 76
  SET_COLOURS 15, 4
  FILLED_BAR 382, 44, 600, 76
  # white balance: dark steps tinted blue, light steps grey
  SET_COLOURS 0, 4
  FILLED_BAR 36, 100, 604, 140
  FILLED_BAR 40, 104, 95, 136
  FILLED_BAR 97, 104, 152, 136
  FILLED_BAR 154, 104, 209, 136
  SET_COLOURS 1, 4
  FILLED_BAR 211, 104, 266, 136
  FILLED_BAR 268, 104, 323, 136
  FILLED_BAR 325, 104, 380, 136
  SET_COLOURS 7, 4
  FILLED_BAR 382, 104, 437, 136
  FILLED_BAR 439, 104, 494, 136
  FILLED_BAR 496, 104, 551, 136
  SET_COLOURS 15, 4
  FILLED_BAR 553, 104, 600, 136
  CALC_A 0
  REPEAT 11
    SET_COLOURS 8, 4
    LINE 97, 44+%A*3, 152, 44+%A*3
    LINE 154, 44+%A*3, 209, 44+%A*3
    LINE 154, 45+%A*3, 209, 45+%A*3
    SET_COLOURS 7, 4
    LINE 268, 44+%A*3, 323, 44+%A*3
    LINE 325, 44+%A*3, 380, 44+%A*3
    LINE 325, 45+%A*3, 380, 45+%A*3
    SET_COLOURS 1, 4
    LINE 97, 104+%A*3, 152, 104+%A*3
    LINE 154, 104+%A*3, 209, 104+%A*3
    LINE 154, 105+%A*3, 209, 105+%A*3
    SET_COLOURS 9, 4
    LINE 268, 104+%A*3, 323, 104+%A*3
    LINE 325, 104+%A*3, 380, 104+%A*3
    LINE 325, 105+%A*3, 380, 105+%A*3
    SET_COLOURS 15, 4
    LINE 439, 104+%A*3, 494, 104+%A*3
    LINE 496, 104+%A*3, 551, 104+%A*3
    LINE 496, 105+%A*3, 551, 105+%A*3
    CALC_A %A+1
  END_REPEAT
  SET_COLOURS 0, 4
  MOVE_PEN 40, 82
  TEXT kontrast za duży: stopnie od 6 do bieli zlały się w biel
  MOVE_PEN 40, 142
  TEXT zły balans w czerni: ciemne stopnie niebieskie
  MOVE_PEN 24, 176
  TEXT Górny rząd: kontrast za duży - jasne stopnie są jednakowo białe,
  TEXT a ciemne są rozciągnięte. Dolny rząd: ciemne stopnie mają odcień
  TEXT niebieski, jasne są szare - wyrzutnia B zaczyna świecić wcześniej
  TEXT niż R i G (zły ~balans w czerni~). Gdy zabarwione są jasne stopnie,
  TEXT a ciemne szare, źle są ustawione wzmocnienia (~balans w bieli~).
  TEXT Kolejność: najpierw jasność i kontrast tak, by było widać dziesięć
  TEXT stopni, potem balans w czerni na ciemnych, wreszcie w bieli na jasnych.
  TEXT Oscyloskop na wyjściu detektora wizji (~PK1~) pokazuje linię skali
  TEXT jako schodki; gdy są równe, błąd leży dalej, za detektorem: we
  TEXT wzmacniaczu wizji, w końcowych wzmacniaczach R G B lub w kineskopie.
  END_OF_PAGE

section 13
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 10
  TEXT ~Regulacja odbiornika na planszy kontrolnej~ (typowy układ)
  MOVE_PEN 16, 40
  PICTURE OBRPOMIA.CGV
  MOVE_PEN 154, 48
  PLAIN_TEXT odbiornik
  MOVE_PEN 24, 88
  PLAIN_TEXT generator
  MOVE_PEN 164, 82
  PLAIN_TEXT głowica,
  MOVE_PEN 164, 94
  PLAIN_TEXT p.cz., det.
  MOVE_PEN 304, 82
  PLAIN_TEXT tor wizji,
  MOVE_PEN 304, 94
  PLAIN_TEXT kineskop
  MOVE_PEN 284, 150
  PLAIN_TEXT PK1
  MOVE_PEN 324, 164
  PLAIN_TEXT oscyloskop
  MOVE_PEN 16, 196
  PLAIN_TEXT nie w skali
  # the staircase of one line of the grey scale on the oscilloscope at PK1, computed
  LINE 430, 60, 430, 190
  LINE 430, 190, 620, 190
  CALC_A 0
  REPEAT 10
    LINE 440+%A*17, 180-%A*11, 457+%A*17, 180-%A*11
    LINE 457+%A*17, 180-%A*11, 457+%A*17, 169-%A*11
    CALC_A %A+1
  END_REPEAT
  MOVE_PEN 436, 44
  PLAIN_TEXT PK1: schodki skali
  MOVE_PEN 440, 196
  PLAIN_TEXT od czerni do bieli
  MOVE_PEN 24, 214
  TEXT Generator daje planszę na kanale, na który nastawiono odbiornik;
  TEXT oscyloskop w punkcie PK1 (wyjście detektora wizji) pokazuje linię
  TEXT skali szarości jako dziesięć równych schodków. Kolejność pracy:
  TEXT   1. dostrój kanał: prążki do 4,8 MHz wyraźne, bez zakłóceń od fonii,
  TEXT   2. jasność i kontrast: widoczne wszystkie stopnie szarości,
  TEXT   3. geometria: okrągłe koło, równe kratki, bloki w ramce,
  TEXT   4. czystość barw i zbieżność (kineskop kolorowy) na siatce,
  TEXT   5. balans w czerni i w bieli: szare stopnie bez zabarwienia,
  TEXT   6. dekoder: barwa i nasycenie pasów barwnych.
  TEXT Kolejność nie jest dowolna: każda czynność wpływa na następne.
  END_OF_PAGE

page 14
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 10
  TEXT ~Tablica usterek~ - objaw na planszy, blok, co zmierzyć
  MOVE_PEN 24, 40
  TEXT Objaw na planszy        Blok                  Co zmierzyć
  LINE 24, 56, 616, 56
  MOVE_PEN 24, 62
  TEXT barwne obwódki linii   zbieżność kineskopu   siatka, magnesy
  TEXT siatki
  TEXT
  TEXT szare prążki 3,8-4,8   p.cz., głowica, tor   wobuloskop: krzywa p.cz.
  TEXT MHz, smugi             luminancji            PK1: krawędzie bloków
  TEXT
  TEXT koło spłaszczone       odchylanie pola       amplituda prądu
  TEXT lub wydłużone          lub linii             odchylania (wysokość)
  TEXT
  TEXT kratki nierówne,       liniowość odchylania  piła prądu pola
  TEXT koło jajowate                                (oscyloskop)
  TEXT
  TEXT stopnie zlane          jasność, kontrast     PK1: schodki skali
  TEXT
  TEXT stopnie zabarwione     wzmacniacze R G B     napięcia katod,
  TEXT                                              balans w czerni
  TEXT
  TEXT złe barwy pasów        dekoder koloru        sygnały R-Y i B-Y
  TEXT
  TEXT pasy bez koloru        wyłącznik koloru      sygnał chrominancji
  TEXT
  TEXT kreska powtórzona      antena (odbicia)      kierunek anteny
  TEXT w prawo
  END_OF_PAGE

page 15
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 10
  TEXT ~Zapamiętaj~
  MOVE_PEN 24, 40
  TEXT - Obraz kontrolny jest znany co do punktu: każda różnica na
  TEXT   ekranie to błąd toru sygnału lub odchylania, nie programu.
  TEXT - Siatka i koło: geometria, liniowość, proporcje 4:3 i zbieżność;
  TEXT   koło musi być okrągłe: szerokość równa wysokości.
  TEXT - Skala szarości (tu 10 stopni): jasność, kontrast i balans bieli
  TEXT   - każdy stopień osobny i czysto szary.
  TEXT - Prążki 0,8 / 1,8 / 2,8 / 3,8 / 4,8 MHz: pasmo toru wizji;
  TEXT   przy 4,8 MHz w linii 52 µs mieści się około 250 okresów.
  TEXT - Pasy barwne (żółty, błękitny, zielony, purpurowy, czerwony,
  TEXT   niebieski): dekoder, odcień, nasycenie; bez koloru - schodki.
  TEXT - Impuls igłowy i krawędzie: smugi, dzwonienie, odbicia
  TEXT   (1 µs ≈ 300 m drogi ≈ 1/52 szerokości obrazu).
  TEXT - Kolejność regulacji: kanał, jasność i kontrast, geometria,
  TEXT   zbieżność, balans bieli, dekoder.
  END_OF_PAGE
