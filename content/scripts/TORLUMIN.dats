# TOR LUMINANCJI: the luminance (Y) path of a colour receiver, in four sections:
# why the path exists and what Y is, the trap and the delay line, the shaping of Y
# (sharpness, black level, contrast, matrix), the typical circuit in service.
# style: strict

section 1
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Tor luminancji~ odbiornika kolorowego
  TEXT
  TEXT Nadajnik nie wysyła sygnałów R, G i B osobno. Wysyła ~luminancję~ Y,
  TEXT czyli sygnał jasności taki jak w telewizji czarno-białej, oraz dwa
  TEXT ~sygnały różnicowe~ R-Y i B-Y, które niesie ~podnośna koloru~. Dzięki
  TEXT temu odbiornik czarno-biały pokazuje tę samą audycję bez zmian.
  TEXT Luminancja jest sumą sygnałów barw z wagami czułości oka:
  TEXT                Y = 0,299 R + 0,587 G + 0,114 B.
  TEXT Przykład: biel (R = G = B = 1) daje Y = 0,299 + 0,587 + 0,114 = 1.
  TEXT Czysta zieleń (G = 1) daje tylko 0,587, a czysty niebieski 0,114:
  TEXT oko widzi niebieski jako ciemny.
  TEXT
  TEXT Y niesie wszystkie szczegóły obrazu, w paśmie 5-6 MHz. Chrominancja
  TEXT zajmuje tylko około ±1,3 MHz wokół podnośnej, bo oko nie rozróżnia
  TEXT drobnych szczegółów barwy. Tor luminancji wzmacnia Y od detektora
  TEXT wizji do matrycy i po drodze:
  TEXT   - tłumi podnośną koloru, która w sygnale Y jest zakłóceniem,
  TEXT   - opóźnia Y, aby doszedł do matrycy razem z wolniejszą chrominancją,
  TEXT   - poprawia ostrość konturów,
  TEXT   - odtwarza poziom czerni i pozwala regulować kontrast i jasność.
  TEXT
  TEXT W Polsce do połowy lat 90. kolor nadawano w systemie SECAM, potem
  TEXT w PAL (najpierw TVP2, wszystkie programy do 1995 r.). Tor Y jest
  TEXT w obu systemach taki sam; różni się tylko pułapka podnośnej.
  END_OF_PAGE

page 2
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT Luminancja ~pasów barwnych~
  TEXT Pasy barwne mają barwy nasycone, R, G i B równe 0 albo 1. Program
  TEXT oblicza Y = 0,299 R + 0,587 G + 0,114 B dla każdego pasa i rysuje
  TEXT schodki, które oscyloskop pokazuje na wyjściu toru luminancji.
  TEXT Przykład: błękitny (G = B = 1): Y = 0,587 + 0,114 = 0,701.
  SET_COLOURS 15, 0
  FILLED_BAR 64, 90, 127, 150
  SET_COLOURS 14, 0
  FILLED_BAR 128, 90, 191, 150
  SET_COLOURS 3, 0
  FILLED_BAR 192, 90, 255, 150
  SET_COLOURS 2, 0
  FILLED_BAR 256, 90, 319, 150
  SET_COLOURS 5, 0
  FILLED_BAR 320, 90, 383, 150
  SET_COLOURS 4, 0
  FILLED_BAR 384, 90, 447, 150
  SET_COLOURS 1, 0
  FILLED_BAR 448, 90, 511, 150
  SET_COLOURS 0, 0
  FILLED_BAR 512, 90, 575, 150
  SET_COLOURS 0, 4
  MOVE_PEN 68, 156
  PLAIN_TEXT biały
  MOVE_PEN 132, 170
  PLAIN_TEXT żółty
  MOVE_PEN 188, 156
  PLAIN_TEXT błękitny
  MOVE_PEN 256, 170
  PLAIN_TEXT zielony
  MOVE_PEN 316, 156
  PLAIN_TEXT purpurowy
  MOVE_PEN 380, 170
  PLAIN_TEXT czerwony
  MOVE_PEN 444, 156
  PLAIN_TEXT niebieski
  MOVE_PEN 516, 170
  PLAIN_TEXT czarny
  # the staircase: bar k = 0..7, B = k even, R = k in 0,1,4,5, G = k below 4
  LINE 56, 380, 590, 380
  LINE 56, 380, 56, 220
  LINE 52, 240, 56, 240
  LINE 52, 310, 56, 310
  MOVE_PEN 36, 236
  PLAIN_TEXT 1
  MOVE_PEN 20, 306
  PLAIN_TEXT 0,5
  MOVE_PEN 36, 376
  PLAIN_TEXT 0
  MOVE_PEN 64, 206
  PLAIN_TEXT Y
  SET_COLOURS 4, 0
  CALC_B 240
  CALC_A 0
  REPEAT 8
    CALC_C (1+1.41421*COS(1.5708*%A-0.7854))/2
    CALC_D (1-(%A-3.5)/ABS(%A-3.5))/2
    CALC_D 380-140*(0.299*%C+0.587*%D+0.114*(1+COS(3.14159*%A))/2)
    LINE 64+%A*64, %B, 64+%A*64, %D
    LINE 64+%A*64, %D, 127+%A*64, %D
    CALC_B %D
    CALC_A %A+1
  END_REPEAT
  SET_COLOURS 0, 4
  MOVE_PEN 80, 226
  PLAIN_TEXT 1
  MOVE_PEN 140, 242
  PLAIN_TEXT 0,886
  MOVE_PEN 204, 268
  PLAIN_TEXT 0,701
  MOVE_PEN 268, 284
  PLAIN_TEXT 0,587
  MOVE_PEN 332, 308
  PLAIN_TEXT 0,413
  MOVE_PEN 396, 324
  PLAIN_TEXT 0,299
  MOVE_PEN 460, 352
  PLAIN_TEXT 0,114
  MOVE_PEN 532, 366
  PLAIN_TEXT 0
  MOVE_PEN 24, 390
  TEXT Czerwony i błękitny, choć tak różne, dają razem 0,299 + 0,701 = 1:
  TEXT barwy dopełniające sumują się do bieli. Schodki nie w skali czasu.
  END_OF_PAGE

page 3
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Schemat blokowy toru luminancji~
  TEXT Sygnał z detektora wizji idzie dwiema drogami: przez pułapkę, linię
  TEXT opóźniającą i wzmacniacz Y do matrycy oraz do toru chrominancji.
  TEXT Prawy przycisk na bloku - opis. Lewy przycisk na pułapce, linii,
  TEXT wzmacniaczu, klamrowaniu, impulsach, kontraście lub matrycy - strona.
  MOVE_PEN 0, 0
  PICTURE TLBLOK.CGV
  SET_VARIABLE 1=4
  SET_VARIABLE 2=6
  SET_VARIABLE 3=8
  SET_VARIABLE 4=11
  SET_VARIABLE 5=9
  SET_VARIABLE 6=9
  SET_VARIABLE 7=10
  SET_VARIABLE 8=10
  SET_VARIABLE 9=10
  MOVE_PEN 32, 110
  PLAIN_TEXT DETEKTOR
  MOVE_PEN 44, 124
  PLAIN_TEXT WIZJI
  MOVE_PEN 156, 110
  PLAIN_TEXT PUŁAPKA
  MOVE_PEN 152, 124
  PLAIN_TEXT 4,43 MHz
  MOVE_PEN 284, 116
  PLAIN_TEXT LINIA
  MOVE_PEN 260, 128
  PLAIN_TEXT OPÓŹNIAJĄCA
  MOVE_PEN 384, 110
  PLAIN_TEXT WZMACNIACZ
  MOVE_PEN 380, 124
  PLAIN_TEXT Y, KOREKCJA
  MOVE_PEN 516, 110
  PLAIN_TEXT MATRYCA
  MOVE_PEN 532, 124
  PLAIN_TEXT RGB
  MOVE_PEN 604, 104
  PLAIN_TEXT RGB
  MOVE_PEN 156, 180
  PLAIN_TEXT IMPULSY
  MOVE_PEN 164, 194
  PLAIN_TEXT LINII
  MOVE_PEN 260, 186
  PLAIN_TEXT KLAMROWANIE
  MOVE_PEN 432, 186
  PLAIN_TEXT KONTRAST
  MOVE_PEN 276, 256
  PLAIN_TEXT JASNOŚĆ
  MOVE_PEN 420, 250
  PLAIN_TEXT OGRANICZNIK
  MOVE_PEN 444, 264
  PLAIN_TEXT PRĄDU
  MOVE_PEN 180, 302
  PLAIN_TEXT TOR CHROMINANCJI
  MOVE_PEN 152, 316
  PLAIN_TEXT (DEKODER SECAM, PAL)
  MOVE_PEN 582, 220
  PLAIN_TEXT R-Y
  MOVE_PEN 582, 232
  PLAIN_TEXT B-Y
  MOVE_PEN 136, 214
  PLAIN_TEXT z odchylania
  MOVE_PEN 420, 286
  PLAIN_TEXT z obwodu WN
  MOVE_PEN 24, 344
  TEXT Regulator kontrastu zmienia razem wzmocnienie toru Y i chrominancji,
  TEXT aby nasycenie barw nie zmieniało się z kontrastem. Jasność przesuwa
  TEXT poziom czerni, który ustala klamrowanie. Ogranicznik prądu strumienia
  TEXT zmniejsza kontrast, gdy kineskop pobiera za duży prąd.
  END_OF_PAGE

section 4
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Pułapka~ podnośnej koloru
  TEXT Z detektora wizji wychodzi pełny sygnał: luminancja i podnośna koloru
  TEXT z chrominancją (PAL: 4,43 MHz). Dla toru Y podnośna jest zakłóceniem:
  TEXT na barwnych polach rysuje drobną, ruchomą siatkę punktów. Tłumi ją
  TEXT pułapka - obwód rezonansowy LC dostrojony do podnośnej. Szeregowy
  TEXT obwód L1 C1 włączony do masy ma przy rezonansie bardzo małą impedancję
  TEXT i zwiera podnośną; inne częstotliwości przechodzą prawie bez strat.
  TEXT
  TEXT Częstotliwość rezonansowa: f = 1 / (2π √(L·C)).
  TEXT Przykład: L1 = 10 µH, C1 = 129 pF:
  TEXT    √(L·C) = √(10 µH · 129 pF) = √(0,00129 µs²) ≈ 0,0359 µs = 35,9 ns,
  TEXT    f = 1 / (6,28 · 35,9 ns) = 1 / 225 ns ≈ 4,43 MHz.
  TEXT Pułapkę stroi się rdzeniem cewki L1.
  # the series trap from the signal line to ground
  LINE 120, 260, 400, 260
  CIRCLE 260, 260, 2
  LINE 260, 260, 260, 280
  CALC_A 0
  REPEAT 4
    LINE 260, 282+%A*12, 254, 284+%A*12
    LINE 254, 284+%A*12, 254, 290+%A*12
    LINE 254, 290+%A*12, 260, 292+%A*12
    CALC_A %A+1
  END_REPEAT
  LINE 260, 280, 260, 282
  LINE 260, 328, 260, 340
  LINE 248, 340, 272, 340
  LINE 248, 348, 272, 348
  LINE 260, 348, 260, 364
  LINE 248, 364, 272, 364
  LINE 252, 368, 268, 368
  LINE 256, 372, 264, 372
  MOVE_PEN 24, 256
  PLAIN_TEXT z detektora
  MOVE_PEN 408, 256
  PLAIN_TEXT do linii opóźniającej
  MOVE_PEN 276, 300
  PLAIN_TEXT L1 = 10 µH
  MOVE_PEN 276, 341
  PLAIN_TEXT C1 = 129 pF
  MOVE_PEN 24, 392
  TEXT Przy 4,43 MHz impedancje L1 i C1 znoszą się: zostaje tylko mała
  TEXT rezystancja cewki. Rysunek nie w skali.
  END_OF_PAGE

page 5
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT Charakterystyka toru Y z pułapką: PAL i SECAM
  TEXT PAL ma jedną podnośną, 4,43 MHz: wystarczy wąska pułapka (czerwona).
  TEXT SECAM nadaje na przemian linie DR (podnośna spoczynkowa 4,406 MHz)
  TEXT i DB (4,25 MHz), a modulacja FM przesuwa ją w paśmie 3,9-4,756 MHz.
  TEXT Pułapka SECAM musi więc być szersza (niebieska) i obcina więcej
  TEXT szczegółów. Program liczy obie krzywe; wysokość nie w skali.
  # axes: 0..6 MHz over x 60..600 (90 px a MHz), gain 1 = 200 px
  LINE 60, 330, 600, 330
  LINE 60, 330, 60, 120
  CALC_A 0
  REPEAT 7
    LINE 60+%A*90, 330, 60+%A*90, 335
    CALC_A %A+1
  END_REPEAT
  SET_COLOURS 1, 0
  CALC_A 0
  CALC_B 130
  REPEAT 120
    CALC_A %A+1
    CALC_D %A*0.05/4.286-4.286/(%A*0.05)
    CALC_C 330-200*2*ABS(%D)/SQRT(1+SQR(2*%D))/SQRT(1+SQR(SQR(%A*0.05/6)))
    LINE 60+(%A-1)*4.5, %B, 60+%A*4.5, %C
    CALC_B %C
  END_REPEAT
  SET_COLOURS 4, 0
  CALC_A 0
  CALC_B 130
  REPEAT 120
    CALC_A %A+1
    CALC_D %A*0.05/4.43-4.43/(%A*0.05)
    CALC_C 330-200*6*ABS(%D)/SQRT(1+SQR(6*%D))/SQRT(1+SQR(SQR(%A*0.05/6)))
    LINE 60+(%A-1)*4.5, %B, 60+%A*4.5, %C
    CALC_B %C
  END_REPEAT
  SET_COLOURS 0, 4
  MOVE_PEN 56, 340
  PLAIN_TEXT 0
  MOVE_PEN 146, 340
  PLAIN_TEXT 1
  MOVE_PEN 236, 340
  PLAIN_TEXT 2
  MOVE_PEN 326, 340
  PLAIN_TEXT 3
  MOVE_PEN 416, 340
  PLAIN_TEXT 4
  MOVE_PEN 506, 340
  PLAIN_TEXT 5
  MOVE_PEN 580, 340
  PLAIN_TEXT 6 MHz
  MOVE_PEN 68, 118
  PLAIN_TEXT K
  SET_COLOURS 4, 0
  MOVE_PEN 478, 300
  PLAIN_TEXT PAL 4,43
  SET_COLOURS 1, 0
  MOVE_PEN 236, 300
  PLAIN_TEXT SECAM 3,9-4,756
  SET_COLOURS 0, 4
  MOVE_PEN 24, 354
  TEXT Przykład: w linii 52 µs szczegóły 4,43 MHz to 2 · 4,43 · 52 ≈ 460 punktów;
  TEXT pasmo 6 MHz dałoby 624. Obraz kolorowy jest więc w poziomie mniej
  TEXT ostry niż czarno-biały. ~Odbiornik dwusystemowy~ (w 1992 r. ponad połowa
  TEXT odbiorników w Polsce) przełącza pułapkę razem z dekoderem SECAM/PAL.
  TEXT Przy audycji czarno-białej niektóre odbiorniki wyłączają pułapkę.
  END_OF_PAGE

page 6
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Linia opóźniająca~ toru luminancji
  TEXT Filtr o wąskim paśmie opóźnia sygnał bardziej niż filtr szeroki.
  TEXT Chrominancja przechodzi przez filtry i dekoder o paśmie około ±1,3 MHz,
  TEXT luminancja przez tor 5-6 MHz: barwa dochodzi do matrycy później niż
  TEXT kontury. Bez wyrównania kolor przesunąłby się na ekranie w prawo.
  TEXT Dlatego Y przechodzi przez linię opóźniającą o czasie opóźnienia
  TEXT typowo około 0,5-1 µs, dobranym do toru chrominancji odbiornika.
  TEXT
  TEXT Przesunięcie liczy się od czasu treści linii, 52 µs (nie 64 µs: reszta
  TEXT to wygaszanie). Przykład: różnica 0,7 µs to 0,7/52 szerokości ekranu;
  TEXT przy ekranie szerokim na 52 cm jest to 0,7 cm.
  # the red field and its grey luminance contour, without and with the delay line
  SET_COLOURS 8, 0
  FILLED_BAR 80, 230, 240, 320
  FILLED_BAR 370, 230, 530, 320
  SET_COLOURS 4, 0
  FILLED_BAR 104, 244, 264, 306
  WAIT 400
  FILLED_BAR 370, 244, 530, 306
  SET_COLOURS 0, 4
  MOVE_PEN 80, 212
  PLAIN_TEXT bez linii opóźniającej
  MOVE_PEN 370, 212
  PLAIN_TEXT z linią opóźniającą
  MOVE_PEN 80, 328
  PLAIN_TEXT szary: kontur z Y
  MOVE_PEN 80, 340
  PLAIN_TEXT czerwony: barwa, za późno
  MOVE_PEN 370, 328
  PLAIN_TEXT barwa na swoim miejscu
  MOVE_PEN 24, 364
  TEXT Przerwana linia opóźniająca: brak luminancji, na ekranie tylko blade,
  TEXT rozmyte plamy barw. Zwarta linia: kolor obok konturów, jak po lewej.
  TEXT Rysunek nie w skali.
  END_OF_PAGE

page 7
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT Budowa linii opóźniającej
  TEXT Linia to długa cewka nawinięta na pręcie izolacyjnym nad warstwą metalu
  TEXT połączoną z masą: indukcyjność uzwojenia i jego pojemność do warstwy
  TEXT są rozłożone wzdłuż całej linii. Działa jak łańcuch ogniw L C (niżej).
  TEXT Prawy przycisk na części - jej opis.
  MOVE_PEN 0, 0
  PICTURE TLLINIA.CGV
  MOVE_PEN 24, 136
  PLAIN_TEXT we
  MOVE_PEN 484, 136
  PLAIN_TEXT wy
  MOVE_PEN 200, 112
  PLAIN_TEXT uzwojenie na pręcie
  MOVE_PEN 96, 166
  PLAIN_TEXT warstwa metalu
  MOVE_PEN 462, 160
  PLAIN_TEXT Rz
  MOVE_PEN 24, 246
  PLAIN_TEXT we
  MOVE_PEN 484, 246
  PLAIN_TEXT wy
  MOVE_PEN 102, 232
  PLAIN_TEXT L
  MOVE_PEN 182, 232
  PLAIN_TEXT L
  MOVE_PEN 262, 232
  PLAIN_TEXT L
  MOVE_PEN 342, 232
  PLAIN_TEXT L
  MOVE_PEN 62, 266
  PLAIN_TEXT C
  MOVE_PEN 462, 268
  PLAIN_TEXT Rz
  MOVE_PEN 520, 200
  PLAIN_TEXT nie w skali
  MOVE_PEN 24, 320
  TEXT Koniec linii obciąża rezystor Rz równy jej ~impedancji falowej~. Bez
  TEXT niego sygnał odbija się od końca, wraca do początku i po drugim odbiciu
  TEXT przychodzi jeszcze raz: obok konturu widać drugi, słabszy kontur.
  TEXT Przykład: przy opóźnieniu 0,7 µs odbicie spóźnia się o 2 · 0,7 = 1,4 µs,
  TEXT czyli o 1,4/52 szerokości ekranu - na ekranie 52 cm o 1,4 cm.
  END_OF_PAGE

section 8
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Korekcja ostrości~
  TEXT Pułapka i skończone pasmo toru spłaszczają zbocza sygnału: przejście
  TEXT od czerni do bieli trwa dłużej, kontury są miękkie. Wzmacniacz Y ma
  TEXT więc obwód korekcji, który podbija górną część pasma, poniżej pułapki.
  TEXT Zbocze staje się strome, a za nim pojawia się mały przerzut: cienka
  TEXT jasna obwódka, którą oko odbiera jako większą ostrość.
  TEXT Program liczy zbocze bez korekcji (czarne) i z korekcją (czerwone).
  # the edge: from x 160, 4 px a step; without correction 1-exp(-t/25),
  # with correction a damped step 1-exp(-t/9)cos(t/9)
  LINE 60, 330, 600, 330
  LINE 60, 330, 160, 330
  SET_COLOURS 8, 0
  LINE 60, 170, 600, 170
  SET_COLOURS 0, 4
  CALC_A 0
  CALC_B 330
  REPEAT 110
    CALC_A %A+1
    CALC_C 330-160*(1-EXP(-%A/25))
    LINE 156+%A*4, %B, 160+%A*4, %C
    CALC_B %C
  END_REPEAT
  SET_COLOURS 4, 0
  CALC_A 0
  CALC_B 330
  REPEAT 110
    CALC_A %A+1
    CALC_C 330-160*(1-EXP(-%A/9)*COS(%A/9))
    LINE 156+%A*4, %B, 160+%A*4, %C
    CALC_B %C
  END_REPEAT
  SET_COLOURS 0, 4
  MOVE_PEN 64, 316
  PLAIN_TEXT czerń
  MOVE_PEN 64, 156
  PLAIN_TEXT biel
  SET_COLOURS 4, 0
  MOVE_PEN 240, 138
  PLAIN_TEXT przerzut: jasna obwódka
  SET_COLOURS 0, 4
  MOVE_PEN 300, 250
  PLAIN_TEXT bez korekcji: zbocze łagodne
  MOVE_PEN 470, 340
  PLAIN_TEXT nie w skali
  MOVE_PEN 24, 358
  TEXT Za silna korekcja daje wyraźne podwójne kontury i ~dzwonienie~ za
  TEXT pionowymi krawędziami, za słaba - miękki, nieostry obraz. Niektóre
  TEXT odbiorniki mają regulator ostrości, który zmienia wielkość korekcji;
  TEXT w układach scalonych robi to napięcie stałe.
  END_OF_PAGE

page 9
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Klamrowanie~ - odtworzenie poziomu czerni
  TEXT Kondensator sprzęgający przenosi tylko zmiany sygnału: średnie napięcie
  TEXT za nim jest zawsze takie samo, więc czerń przesuwa się z treścią sceny.
  TEXT Klucz T łączy wyjście z napięciem odniesienia w czasie tylnego progu
  TEXT (5,8 µs), gdy nadajnik trzyma poziom czerni. Prawy przycisk - opis.
  MOVE_PEN 0, 0
  PICTURE TLKLAMP.CGV
  MOVE_PEN 20, 146
  PLAIN_TEXT we
  MOVE_PEN 306, 146
  PLAIN_TEXT wy
  MOVE_PEN 108, 124
  PLAIN_TEXT C
  MOVE_PEN 224, 182
  PLAIN_TEXT T
  MOVE_PEN 36, 222
  PLAIN_TEXT impuls kluczujący
  MOVE_PEN 230, 246
  PLAIN_TEXT U odniesienia
  MOVE_PEN 230, 258
  PLAIN_TEXT (jasność)
  # right: a bright and a dark line before and after the clamp (not to scale)
  MOVE_PEN 360, 96
  PLAIN_TEXT za kondensatorem:
  MOVE_PEN 360, 206
  PLAIN_TEXT po klamrowaniu:
  SET_COLOURS 8, 0
  LINE 360, 170, 620, 170
  LINE 360, 270, 620, 270
  SET_COLOURS 4, 0
  LINE 364, 170, 364, 180
  LINE 364, 180, 372, 180
  LINE 372, 180, 372, 170
  LINE 372, 170, 384, 170
  LINE 384, 170, 384, 120
  LINE 384, 120, 488, 120
  LINE 488, 120, 488, 150
  LINE 488, 150, 500, 150
  LINE 500, 150, 500, 160
  LINE 500, 160, 508, 160
  LINE 508, 160, 508, 150
  LINE 508, 150, 520, 150
  LINE 520, 150, 520, 136
  LINE 520, 136, 616, 136
  LINE 364, 270, 364, 280
  LINE 364, 280, 372, 280
  LINE 372, 280, 372, 270
  LINE 372, 270, 384, 270
  LINE 384, 270, 384, 220
  LINE 384, 220, 488, 220
  LINE 488, 220, 488, 270
  LINE 488, 270, 500, 270
  LINE 500, 270, 500, 280
  LINE 500, 280, 508, 280
  LINE 508, 280, 508, 270
  LINE 508, 270, 520, 270
  LINE 520, 270, 520, 256
  LINE 520, 256, 616, 256
  SET_COLOURS 0, 4
  MOVE_PEN 396, 108
  PLAIN_TEXT jasna
  MOVE_PEN 540, 124
  PLAIN_TEXT ciemna
  MOVE_PEN 548, 174
  PLAIN_TEXT czerń
  MOVE_PEN 548, 274
  PLAIN_TEXT czerń
  MOVE_PEN 24, 300
  TEXT Przykład: treść obrazu ma 0,7 V od czerni do bieli. Linia jasnej sceny
  TEXT ma średnio 0,5 V nad czernią, ciemnej 0,1 V. Za kondensatorem obie
  TEXT mają tę samą średnią, więc czerń ciemnej sceny leży o 0,5 - 0,1 =
  TEXT 0,4 V wyżej: ciemna scena wychodzi szara. Po klamrowaniu czerń obu
  TEXT linii jest na napięciu odniesienia, a regulator jasności przesuwa je.
  TEXT Impulsy kluczujące daje odchylanie linii; bez nich klamrowanie nie działa.
  TEXT Rysunek po prawej nie w skali.
  END_OF_PAGE

page 10
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Kontrast~, ~jasność~ i ~ogranicznik prądu strumienia~
  TEXT Kontrast zmienia wzmocnienie toru Y, czyli różnicę napięć między
  TEXT czernią a bielą na katodach kineskopu, i razem z nim wzmocnienie
  TEXT chrominancji. Przykład: kontrast zmniejszony o połowę - treść obrazu
  TEXT 0,7 V spada do 0,35 V, a sygnały różnicowe też o połowę; stosunek
  TEXT barwy do luminancji, czyli nasycenie, zostaje ten sam (rysunek).
  TEXT Jasność przesuwa cały sygnał względem napięcia zatkania kineskopu:
  TEXT zmienia napięcie odniesienia klamrowania.
  TEXT Przy jasnym obrazie kineskop pobiera duży prąd z wysokiego napięcia,
  TEXT około 25 kV. Za duży prąd przeciąża transformator linii i powielacz
  TEXT napięcia, obraz puchnie i traci ostrość. Ogranicznik prądu strumienia
  TEXT mierzy ten prąd na rezystorze w zimnym końcu uzwojenia wysokiego
  TEXT napięcia transformatora linii i, gdy jest za duży, zmniejsza kontrast,
  TEXT a potem jasność. W czasie powrotów linii i pola ~impulsy wygaszające~
  TEXT zatykają tor Y (powrót pola mieści się w wygaszaniu: 25 linii · 64 µs
  TEXT ≈ 1,6 ms). Bez wygaszania pola u góry obrazu widać skośne jasne linie
  TEXT powrotu.
  # one line of colour bars at full and at half contrast: Y and the chroma band
  # on the bars shrink together (the same staircase as the oscillograms, no sync)
  SET_COLOURS 8, 0
  LINE 28, 400, 312, 400
  LINE 334, 400, 618, 400
  SET_COLOURS 4, 0
  CALC_A 0
  CALC_B 400
  REPEAT 256
    CALC_A %A+1
    CALC_C 0.114*ARCTAN(4*(%A-60))+0.185*ARCTAN(4*(%A-88))+0.114*ARCTAN(4*(%A-116))+0.174*ARCTAN(4*(%A-144))
    CALC_D %C+0.114*ARCTAN(4*(%A-172))+0.185*ARCTAN(4*(%A-200))+0.114*ARCTAN(4*(%A-228))
    CALC_C 400-70*((0.5-0.3183*%D)*(0.5+0.3183*ARCTAN(4*(%A-32)))+0.3183*SIN(%A*2.4)*0.3*(ARCTAN(4*(%A-60))-ARCTAN(4*(%A-228))))
    LINE 29+%A, %B, 30+%A, %C
    CALC_B %C
  END_REPEAT
  CALC_A 0
  CALC_B 400
  REPEAT 256
    CALC_A %A+1
    CALC_C 0.114*ARCTAN(4*(%A-60))+0.185*ARCTAN(4*(%A-88))+0.114*ARCTAN(4*(%A-116))+0.174*ARCTAN(4*(%A-144))
    CALC_D %C+0.114*ARCTAN(4*(%A-172))+0.185*ARCTAN(4*(%A-200))+0.114*ARCTAN(4*(%A-228))
    CALC_C 400-35*((0.5-0.3183*%D)*(0.5+0.3183*ARCTAN(4*(%A-32)))+0.3183*SIN(%A*2.4)*0.3*(ARCTAN(4*(%A-60))-ARCTAN(4*(%A-228))))
    LINE 335+%A, %B, 336+%A, %C
    CALC_B %C
  END_REPEAT
  SET_COLOURS 0, 4
  MOVE_PEN 28, 288
  PLAIN_TEXT kontrast 100 %
  MOVE_PEN 334, 288
  PLAIN_TEXT kontrast 50 %
  MOVE_PEN 200, 408
  PLAIN_TEXT czerń
  MOVE_PEN 506, 408
  PLAIN_TEXT czerń
  MOVE_PEN 470, 288
  PLAIN_TEXT (nie w skali)
  END_OF_PAGE

page 11
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Matryca RGB~: Y spotyka sygnały różnicowe
  TEXT Sumatory dodają Y do R-Y, G-Y i B-Y. G-Y nie jest nadawany: matryca
  TEXT rezystorów oblicza go z dwóch pozostałych:
  TEXT              G-Y = -0,509 (R-Y) - 0,194 (B-Y).
  TEXT Prawy przycisk na części - opis.
  MOVE_PEN 0, 0
  PICTURE TLMATR.CGV
  MOVE_PEN 36, 116
  PLAIN_TEXT Y
  MOVE_PEN 28, 166
  PLAIN_TEXT R-Y
  MOVE_PEN 28, 306
  PLAIN_TEXT B-Y
  MOVE_PEN 128, 218
  PLAIN_TEXT matryca
  MOVE_PEN 144, 232
  PLAIN_TEXT G-Y
  MOVE_PEN 290, 234
  PLAIN_TEXT G-Y
  SET_COLOURS 4, 0
  LINE 545, 170, 590, 170
  MOVE_PEN 598, 166
  PLAIN_TEXT R
  SET_COLOURS 2, 0
  LINE 545, 240, 590, 240
  MOVE_PEN 598, 236
  PLAIN_TEXT G
  SET_COLOURS 1, 0
  LINE 545, 310, 590, 310
  MOVE_PEN 598, 306
  PLAIN_TEXT B
  SET_COLOURS 0, 4
  MOVE_PEN 498, 334
  PLAIN_TEXT na katody
  MOVE_PEN 24, 350
  TEXT Przykład, pas żółty (R = G = 1, B = 0): Y = 0,886, R-Y = 0,114,
  TEXT B-Y = -0,886. G-Y = -0,509 · 0,114 + 0,194 · 0,886 = -0,058 + 0,172 =
  TEXT = 0,114, więc G = 0,886 + 0,114 = 1, R = 1, B = 0,886 - 0,886 = 0.
  TEXT Starsze odbiorniki podawały Y na katody, a R-Y, G-Y, B-Y na siatki g1:
  TEXT wtedy matrycą był sam kineskop.
  END_OF_PAGE

section 12
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Typowy układ~ toru luminancji odbiornika lat 90.
  TEXT Rozwiązanie typowe dla odbiorników sprzedawanych w Polsce, nie jeden
  TEXT model: wtórnik T1, pułapka L1 C1, linia opóźniająca z rezystorem Rz,
  TEXT układ scalony Y i RGB oraz trzy stopnie końcowe (narysowany R).
  TEXT Prawy przycisk - opis. Lewy przycisk na pułapce, linii, rezystorze,
  TEXT układzie scalonym, kondensatorze lub PK - strona o nich.
  MOVE_PEN 0, 0
  PICTURE TLUKLAD.CGV
  SET_VARIABLE 2=14
  SET_VARIABLE 3=6
  SET_VARIABLE 4=7
  SET_VARIABLE 5=11
  SET_VARIABLE 7=13
  SET_VARIABLE 8=13
  SET_VARIABLE 9=13
  SET_VARIABLE 10=13
  SET_VARIABLE 11=9
  MOVE_PEN 28, 146
  PLAIN_TEXT PK1
  MOVE_PEN 4, 190
  PLAIN_TEXT z detektora
  MOVE_PEN 128, 166
  PLAIN_TEXT T1
  MOVE_PEN 128, 126
  PLAIN_TEXT +U
  MOVE_PEN 126, 240
  PLAIN_TEXT Re
  MOVE_PEN 182, 240
  PLAIN_TEXT L1
  MOVE_PEN 182, 271
  PLAIN_TEXT C1
  MOVE_PEN 178, 186
  PLAIN_TEXT PK2
  MOVE_PEN 212, 242
  PLAIN_TEXT linia
  MOVE_PEN 208, 254
  PLAIN_TEXT opóźniająca
  MOVE_PEN 314, 186
  PLAIN_TEXT PK3
  MOVE_PEN 336, 240
  PLAIN_TEXT Rz
  MOVE_PEN 346, 196
  PLAIN_TEXT Cs
  MOVE_PEN 396, 216
  PLAIN_TEXT Y
  MOVE_PEN 398, 160
  PLAIN_TEXT układ scalony
  MOVE_PEN 398, 172
  PLAIN_TEXT Y i RGB:
  MOVE_PEN 398, 236
  PLAIN_TEXT klamrowanie,
  MOVE_PEN 398, 248
  PLAIN_TEXT kontrast,
  MOVE_PEN 398, 260
  PLAIN_TEXT jasność,
  MOVE_PEN 398, 272
  PLAIN_TEXT matryca RGB,
  MOVE_PEN 398, 284
  PLAIN_TEXT wygaszanie
  MOVE_PEN 420, 122
  PLAIN_TEXT R-Y, B-Y
  MOVE_PEN 384, 322
  PLAIN_TEXT impulsy
  MOVE_PEN 460, 322
  PLAIN_TEXT kontrast,
  MOVE_PEN 460, 332
  PLAIN_TEXT jasność
  SET_COLOURS 4, 0
  MOVE_PEN 516, 160
  PLAIN_TEXT R
  SET_COLOURS 2, 0
  MOVE_PEN 534, 196
  PLAIN_TEXT G
  SET_COLOURS 1, 0
  MOVE_PEN 534, 226
  PLAIN_TEXT B
  SET_COLOURS 0, 4
  MOVE_PEN 528, 146
  PLAIN_TEXT T2
  MOVE_PEN 578, 94
  PLAIN_TEXT +U
  MOVE_PEN 578, 112
  PLAIN_TEXT Rc
  MOVE_PEN 598, 118
  PLAIN_TEXT PK4
  MOVE_PEN 584, 150
  PLAIN_TEXT katoda
  MOVE_PEN 600, 162
  PLAIN_TEXT R
  MOVE_PEN 24, 344
  TEXT G i B mają takie same stopnie końcowe. Typowe wartości: na PK1 - PK3
  TEXT sygnał około 1 V międzyszczytowo (jak sygnał wizji w normie:
  TEXT 0,3 V synchronizacja, 0,7 V treść obrazu), na PK4 około 100 V od czerni
  TEXT do bieli. Dokładne napięcia podaje instrukcja serwisowa odbiornika.
  TEXT Oscylogramy w punktach kontrolnych są na następnej stronie.
  END_OF_PAGE

page 13
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Oscylogramy~ w punktach kontrolnych
  TEXT Sygnał pasów barwnych PAL, jedna linia (64 µs), oscyloskop wyzwalany
  TEXT impulsami linii. Amplitudy podaje instrukcja serwisowa; nie w skali.
  RECTANGLE 20, 80, 314, 222
  RECTANGLE 326, 80, 620, 222
  RECTANGLE 20, 250, 314, 392
  RECTANGLE 326, 250, 620, 392
  # one line of 256 px: sync 4..20, burst 23..30, eight bars of 28 px from 32;
  # the staircase is a sum of smoothed steps (ARCTAN), heights from Y of the bars
  # PK1: the detector output, subcarrier on the bars and the burst
  SET_COLOURS 4, 0
  CALC_A 0
  CALC_B 180
  REPEAT 256
    CALC_A %A+1
    CALC_C 0.114*ARCTAN(4*(%A-60))+0.185*ARCTAN(4*(%A-88))+0.114*ARCTAN(4*(%A-116))+0.174*ARCTAN(4*(%A-144))
    CALC_D %C+0.114*ARCTAN(4*(%A-172))+0.185*ARCTAN(4*(%A-200))+0.114*ARCTAN(4*(%A-228))
    CALC_C 180-75*((0.5-0.3183*%D)*(0.5+0.3183*ARCTAN(4*(%A-32)))-0.43*0.3183*(ARCTAN(4*(%A-4))-ARCTAN(4*(%A-20)))+0.3183*SIN(%A*2.4)*(0.2*(ARCTAN(4*(%A-23))-ARCTAN(4*(%A-30)))+0.3*(ARCTAN(4*(%A-60))-ARCTAN(4*(%A-228)))))
    LINE 27+%A, %B, 28+%A, %C
    CALC_B %C
  END_REPEAT
  # PK2: after the trap, Y alone
  CALC_A 0
  CALC_B 180
  REPEAT 256
    CALC_A %A+1
    CALC_C 0.114*ARCTAN(4*(%A-60))+0.185*ARCTAN(4*(%A-88))+0.114*ARCTAN(4*(%A-116))+0.174*ARCTAN(4*(%A-144))
    CALC_D %C+0.114*ARCTAN(4*(%A-172))+0.185*ARCTAN(4*(%A-200))+0.114*ARCTAN(4*(%A-228))
    CALC_C 180-75*((0.5-0.3183*%D)*(0.5+0.3183*ARCTAN(4*(%A-32)))-0.43*0.3183*(ARCTAN(4*(%A-4))-ARCTAN(4*(%A-20))))
    LINE 333+%A, %B, 334+%A, %C
    CALC_B %C
  END_REPEAT
  # PK3: after the delay line, the same shifted right (delay drawn as 8 px)
  SET_COLOURS 8, 0
  LINE 32, 256, 32, 388
  SET_COLOURS 4, 0
  CALC_A 0
  CALC_B 350
  REPEAT 256
    CALC_A %A+1
    CALC_C 0.114*ARCTAN(4*((%A-8)-60))+0.185*ARCTAN(4*((%A-8)-88))+0.114*ARCTAN(4*((%A-8)-116))+0.174*ARCTAN(4*((%A-8)-144))
    CALC_D %C+0.114*ARCTAN(4*((%A-8)-172))+0.185*ARCTAN(4*((%A-8)-200))+0.114*ARCTAN(4*((%A-8)-228))
    CALC_C 350-75*((0.5-0.3183*%D)*(0.5+0.3183*ARCTAN(4*((%A-8)-32)))-0.43*0.3183*(ARCTAN(4*((%A-8)-4))-ARCTAN(4*((%A-8)-20))))
    LINE 27+%A, %B, 28+%A, %C
    CALC_B %C
  END_REPEAT
  # PK4: the red cathode, R = 1 on bars 1, 2, 5, 6, inverted (white lowest)
  CALC_A 0
  CALC_B 270
  REPEAT 256
    CALC_A %A+1
    CALC_C 270+90*0.3183*(ARCTAN(4*(%A-32))-ARCTAN(4*(%A-88))+ARCTAN(4*(%A-144))-ARCTAN(4*(%A-200)))
    LINE 333+%A, %B, 334+%A, %C
    CALC_B %C
  END_REPEAT
  SET_COLOURS 0, 4
  MOVE_PEN 20, 66
  PLAIN_TEXT PK1: detektor, podnośna na pasach
  MOVE_PEN 326, 66
  PLAIN_TEXT PK2: za pułapką, sam sygnał Y
  MOVE_PEN 20, 236
  PLAIN_TEXT PK3: za linią, opóźniony
  MOVE_PEN 326, 236
  PLAIN_TEXT PK4: katoda R, odwrócony
  MOVE_PEN 226, 88
  PLAIN_TEXT biel
  MOVE_PEN 150, 206
  PLAIN_TEXT impuls
  MOVE_PEN 40, 262
  PLAIN_TEXT około 0,5-1 µs
  MOVE_PEN 520, 262
  PLAIN_TEXT czerń
  MOVE_PEN 468, 372
  PLAIN_TEXT R = 1, około 100 V
  MOVE_PEN 24, 398
  TEXT Przykład: na PK2 są schodki, a na PK3 nie ma sygnału - przerwana
  TEXT linia opóźniająca. Pas podnośnej widać i na PK2 - odstrojona pułapka.
  END_OF_PAGE

page 14
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Strojenie pułapki~ i sprawdzenie toru luminancji
  TEXT
  TEXT Potrzebne: generator pasów barwnych PAL (i SECAM dla odbiornika
  TEXT dwusystemowego) albo stacja z pasami, oscyloskop, narzędzie izolacyjne.
  TEXT
  TEXT  1. Podać pasy barwne na wejście antenowe; kontrast i jasność średnie.
  TEXT  2. Oscyloskop na PK1, wyzwalanie impulsami linii: schodki z pasem
  TEXT     podnośnej na barwnych pasach - sygnał dochodzi.
  TEXT  3. Oscyloskop na PK2. Obracać rdzeń L1 narzędziem izolacyjnym (metalowy
  TEXT     wkrętak rozstraja obwód) do najmniejszej resztki podnośnej.
  TEXT  4. Odbiornik dwusystemowy: przełączyć na SECAM, podać pasy SECAM
  TEXT     i tak samo ustawić pułapkę SECAM.
  TEXT  5. Porównać PK2 i PK3: te same schodki, na PK3 przesunięte w prawo
  TEXT     o typowo około 0,5-1 µs, bez drugiego, słabszego konturu.
  TEXT  6. Ekran: barwa pasów ma leżeć dokładnie na ich konturach. Barwa
  TEXT     w prawo od konturów - za małe opóźnienie Y; w lewo - za duże.
  TEXT  7. PK4 i dwie pozostałe katody: odwrócone schodki R, G i B, około
  TEXT     100 V od czerni do bieli; czerń przy zmianie sceny stoi w miejscu.
  TEXT
  TEXT Pułapki nie stroi się na najostrzejszy obraz: wtedy zostaje siatka.
  TEXT Stroi się ją na najmniejszą podnośną na PK2, a potem sprawdza ekran.
  END_OF_PAGE

page 15
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Uszkodzenia toru luminancji~
  SET_COLOURS 4, 0
  TEXT objaw                  blok                   co zmierzyć
  SET_COLOURS 0, 4
  MOVE_PEN 24, 42
  TEXT brak obrazu, tylko     linia opóźniająca      PK2 i PK3: sygnał
  TEXT blade, rozmyte barwy   (przerwa), wtórnik T1  przed i za linią
  SET_COLOURS 8, 0
  LINE 24, 73, 616, 73
  SET_COLOURS 0, 4
  MOVE_PEN 24, 76
  TEXT barwa obok konturów    linia opóźniająca      PK2 i PK3: czas
  TEXT                        (zwarta lub zła)       opóźnienia
  SET_COLOURS 8, 0
  LINE 24, 107, 616, 107
  SET_COLOURS 0, 4
  MOVE_PEN 24, 110
  TEXT drugi, słabszy kontur  rezystor Rz linii      Rz; PK3: odbicie
  TEXT obok konturu           (przerwa)              za schodkiem
  SET_COLOURS 8, 0
  LINE 24, 141, 616, 141
  SET_COLOURS 0, 4
  MOVE_PEN 24, 144
  TEXT ruchoma siatka na      pułapka L1 C1          PK2: resztka
  TEXT barwnych polach        odstrojona             podnośnej; stroić
  SET_COLOURS 8, 0
  LINE 24, 175, 616, 175
  SET_COLOURS 0, 4
  MOVE_PEN 24, 178
  TEXT siatka tylko w SECAM   przełączanie pułapki   napięcie sterujące
  TEXT albo tylko w PAL       (dwusystemowy)         z dekodera
  SET_COLOURS 8, 0
  LINE 24, 209, 616, 209
  SET_COLOURS 0, 4
  MOVE_PEN 24, 212
  TEXT obraz nieostry, bez    korekcja ostrości;     PK2: zbocza
  TEXT drobnych szczegółów    pułapka za nisko       schodków
  SET_COLOURS 8, 0
  LINE 24, 243, 616, 243
  SET_COLOURS 0, 4
  MOVE_PEN 24, 246
  TEXT ciemne sceny szare,    klamrowanie, impulsy   impulsy kluczujące
  TEXT jasność pływa          kluczujące             na układzie scalonym
  SET_COLOURS 8, 0
  LINE 24, 277, 616, 277
  SET_COLOURS 0, 4
  MOVE_PEN 24, 280
  TEXT jasne linie powrotu    impulsy wygaszające    impulsy wygaszania
  TEXT na ekranie                                    linii i pola
  SET_COLOURS 8, 0
  LINE 24, 311, 616, 311
  SET_COLOURS 0, 4
  MOVE_PEN 24, 314
  TEXT obraz za jasny,        ogranicznik prądu      napięcie sterujące
  TEXT puchnie, nieostry      strumienia             kontrastem
  SET_COLOURS 8, 0
  LINE 24, 345, 616, 345
  SET_COLOURS 0, 4
  MOVE_PEN 24, 348
  TEXT brak jednej barwy,     stopień końcowy R      PK4, porównać
  TEXT np. czerwonej          (albo G, B)            z katodami G i B
  SET_COLOURS 8, 0
  LINE 24, 379, 616, 379
  SET_COLOURS 0, 4
  MOVE_PEN 24, 384
  TEXT Barwy dobre, a obraz czarno-biały zły - szukaj w torze Y. Obraz
  TEXT czarno-biały dobry, a barw brak - w torze chrominancji.
  END_OF_PAGE

page 16
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Zapamiętaj~
  TEXT
  TEXT  1. Y = 0,299 R + 0,587 G + 0,114 B; biel 1, żółty 0,886, niebieski
  TEXT     0,114. Y niesie szczegóły (5-6 MHz), chrominancja około ±1,3 MHz.
  TEXT  2. Tor Y: pułapka, linia opóźniająca, wzmacniacz Y z korekcją
  TEXT     ostrości, klamrowanie, kontrast i jasność, matryca RGB.
  TEXT  3. Pułapka: szeregowy LC do masy, f = 1 / (2π √(L·C)); PAL 4,43 MHz,
  TEXT     SECAM szersza (3,9-4,756 MHz). Odbiornik dwusystemowy ją przełącza.
  TEXT  4. Linia opóźniająca: typowo około 0,5-1 µs; obciążona impedancją
  TEXT     falową (Rz). 0,7 µs to 0,7/52 szerokości ekranu.
  TEXT  5. Korekcja ostrości: strome zbocze i mały przerzut; za silna -
  TEXT     dzwonienie i podwójne kontury.
  TEXT  6. Klamrowanie na tylnym progu ustala czerń; jasność przesuwa
  TEXT     napięcie odniesienia; kontrast zmienia Y i chrominancję razem.
  TEXT  7. Matryca: R = (R-Y) + Y, G-Y = -0,509 (R-Y) - 0,194 (B-Y).
  TEXT  8. Ogranicznik prądu strumienia zmniejsza kontrast przy za dużym
  TEXT     prądzie kineskopu (wysokie napięcie około 25 kV).
  TEXT  9. Pomiary: PK1 detektor, PK2 za pułapką, PK3 za linią, PK4 katoda
  TEXT     (około 100 V, odwrócony).
  TEXT 10. Zła barwa przy dobrym obrazie czarno-białym - tor chrominancji;
  TEXT     zły obraz czarno-biały - tor Y.
  END_OF_PAGE
