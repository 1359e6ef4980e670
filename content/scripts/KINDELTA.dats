# KINESKOP DELTA: the delta-gun shadow-mask colour tube, in four sections:
# style: strict
# the tube and its mask, purity and degaussing, convergence (static, dynamic, the panel,
# a typical circuit), the tube in service (the grid procedure, white balance, faults).

section 1
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Kineskop delta~ - pierwszy kineskop kolorowy
  TEXT
  TEXT Kineskop kolorowy musi na jednym ekranie narysować trzy obrazy:
  TEXT czerwony, zielony i niebieski. Kineskop delta, produkowany masowo od
  TEXT lat pięćdziesiątych, robi to trzema wyrzutniami ustawionymi w trójkąt
  TEXT (jak grecka litera delta) i ~maską~ z okrągłymi otworami przed ekranem.
  TEXT Gdy w 1971 r. TVP zaczęła nadawać w kolorze (SECAM), był to typowy
  TEXT kineskop odbiorników kolorowych. Anoda potrzebuje około 25 kV.
  TEXT
  TEXT Na szyjce i stożku leżą części, które trzeba ustawiać w serwisie - im
  TEXT poświęcona jest ta lekcja. Lewy przycisk na części prowadzi do strony
  TEXT o niej, prawy pokazuje opis (rysunek nie w skali).
  MOVE_PEN 0, 0
  PICTURE KDBUDOWA.CGV
  SET_VARIABLE 1=2
  SET_VARIABLE 2=8
  SET_VARIABLE 3=5
  SET_VARIABLE 5=6
  SET_VARIABLE 6=3
  SET_VARIABLE 7=3
  MOVE_PEN 40, 318
  TEXT wyrzutnie
  MOVE_PEN 60, 232
  TEXT jednostka zbieżności
  MOVE_PEN 120, 350
  TEXT magnesy czystości
  MOVE_PEN 210, 200
  TEXT cewki odchylające
  MOVE_PEN 300, 396
  TEXT pętla rozmagnesowująca
  MOVE_PEN 412, 283
  TEXT maska
  MOVE_PEN 490, 283
  TEXT ekran
  MOVE_PEN 300, 283
  TEXT stożek
  END_OF_PAGE

page 2
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Trzy wyrzutnie i jeden otwór maski~
  TEXT
  TEXT Trzy wyrzutnie leżą w szyjce co 120° na okręgu wokół jej osi: na górze
  TEXT niebieska, na dole czerwona i zielona. Każda ma własną katodę i siatki,
  TEXT każda daje strumień elektronów jednej barwy. Strumienie są skierowane
  TEXT lekko ku osi i przecinają się w płaszczyźnie maski.
  TEXT
  TEXT Za otworem maski strumienie znów się rozchodzą i każdy pada pod innym
  TEXT kątem - tylko na kropkę luminoforu swojej barwy. Kropki innych barw
  TEXT zasłania mu blacha maski. Trójkąt kropek na ekranie jest odwrócony
  TEXT względem trójkąta wyrzutni, jak obraz w otworze kamery.
  MOVE_PEN 0, 0
  PICTURE KDTRIADA.CGV
  # the guns in colour, the letters inside the circles, clear of the dashes
  SET_COLOURS 1, 0
  CIRCLE 120, 304, 15
  MOVE_PEN 116, 300
  PLAIN_TEXT B
  LINE 250, 286, 438, 355
  CIRCLE 550, 356, 11
  MOVE_PEN 546, 352
  PLAIN_TEXT B
  CIRCLE 444, 355, 4
  SET_COLOURS 4, 0
  CIRCLE 91, 355, 15
  MOVE_PEN 87, 351
  PLAIN_TEXT R
  LINE 250, 390, 438, 321
  CIRCLE 538, 334, 11
  MOVE_PEN 534, 330
  PLAIN_TEXT R
  CIRCLE 444, 321, 4
  SET_COLOURS 2, 0
  CIRCLE 149, 355, 15
  MOVE_PEN 145, 351
  PLAIN_TEXT G
  LINE 250, 338, 438, 338
  CIRCLE 562, 334, 11
  MOVE_PEN 558, 330
  PLAIN_TEXT G
  CIRCLE 444, 338, 4
  SET_COLOURS 0, 4
  MOVE_PEN 48, 410
  PLAIN_TEXT szyjka od cokołu
  MOVE_PEN 260, 250
  PLAIN_TEXT strumienie
  MOVE_PEN 372, 412
  PLAIN_TEXT maska
  MOVE_PEN 426, 256
  PLAIN_TEXT ekran
  MOVE_PEN 494, 388
  PLAIN_TEXT triada od przodu
  MOVE_PEN 510, 256
  PLAIN_TEXT nie w skali
  END_OF_PAGE

page 3
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Maska i triady~
  TEXT
  TEXT Ekran pokrywają ~triady~: trójki kropek luminoforu czerwonego, zielonego
  TEXT i niebieskiego, po jednej triadzie za każdym otworem maski. Kropki
  TEXT naświetla się przy produkcji przez tę samą maskę, z miejsc, w których
  TEXT potem będą wyrzutnie - dlatego ekran pasuje tylko do swojej maski.
  TEXT Z odległości oglądania oko nie rozróżnia kropek i widzi mieszaninę
  TEXT trzech świateł jako jedną barwę: R + G daje żółty, G + B błękitny,
  TEXT R + G + B biały.
  TEXT
  TEXT Maska zatrzymuje większość elektronów i nagrzewa się; dlatego kineskop
  TEXT delta ma ciemniejszy obraz niż późniejsze kineskopy. Ekran od przodu
  TEXT (nie w skali; prawdziwe kropki są tak małe, że widać je tylko z bliska):
  # the triads, row by row; odd rows shifted by half a triad
  FILLED_BAR 120, 250, 520, 410
  CALC_A 0
  REPEAT 7
    SET_COLOURS 12, 12
    FILLED_ELLIPSE 150+%A*54, 272, 9, 9
    SET_COLOURS 10, 10
    FILLED_ELLIPSE 170+%A*54, 272, 9, 9
    SET_COLOURS 9, 9
    FILLED_ELLIPSE 160+%A*54, 290, 9, 9
    SET_COLOURS 12, 12
    FILLED_ELLIPSE 150+%A*54, 362, 9, 9
    SET_COLOURS 10, 10
    FILLED_ELLIPSE 170+%A*54, 362, 9, 9
    SET_COLOURS 9, 9
    FILLED_ELLIPSE 160+%A*54, 380, 9, 9
    CALC_A %A+1
  END_REPEAT
  CALC_A 0
  REPEAT 6
    SET_COLOURS 12, 12
    FILLED_ELLIPSE 177+%A*54, 317, 9, 9
    SET_COLOURS 10, 10
    FILLED_ELLIPSE 197+%A*54, 317, 9, 9
    SET_COLOURS 9, 9
    FILLED_ELLIPSE 187+%A*54, 335, 9, 9
    CALC_A %A+1
  END_REPEAT
  SET_COLOURS 15, 15
  CIRCLE 160, 279, 24
  SET_COLOURS 0, 4
  MOVE_PEN 530, 262
  TEXT jedna triada
  MOVE_PEN 530, 276
  TEXT (biały okrąg)
  END_OF_PAGE

section 4
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Czystość barw~
  TEXT
  TEXT ~Czystość barw~ jest dobra, gdy każdy strumień trafia tylko w kropki
  TEXT swojej barwy na całym ekranie. Strumień trafia we właściwą kropkę
  TEXT tylko wtedy, gdy przechodzi przez otwór maski pod tym samym kątem,
  TEXT pod jakim padało światło przy naświetlaniu ekranu - czyli gdy wychodzi
  TEXT z właściwego miejsca szyjki, a środek odchylania leży tam, gdzie trzeba.
  TEXT
  TEXT Zły kąt przesuwa plamkę na kropkę obcej barwy: na jednolitym polu
  TEXT czerwonym pojawiają się plamy zielone lub niebieskie. Kąt psuje każde
  TEXT obce pole magnetyczne: pole Ziemi po obróceniu odbiornika, głośnik,
  TEXT namagnesowana maska. Pole czerwone (włączona tylko wyrzutnia R):
  SET_COLOURS 4, 4
  FILLED_BAR 90, 240, 290, 390
  FILLED_BAR 350, 240, 550, 390
  SET_COLOURS 2, 2
  FILLED_ELLIPSE 120, 270, 26, 20
  SET_COLOURS 1, 1
  FILLED_ELLIPSE 262, 364, 24, 18
  SET_COLOURS 0, 4
  MOVE_PEN 110, 396
  TEXT czystość zła
  MOVE_PEN 366, 396
  TEXT czystość dobra
  END_OF_PAGE

page 5
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Magnesy czystości~ i ustawianie czystości
  TEXT
  TEXT ~Magnesy czystości~ to dwa pierścienie magnetyczne na szyjce, za
  TEXT jednostką zbieżności. Obracane względem siebie zmieniają siłę pola,
  TEXT obracane razem - jego kierunek; przesuwają wszystkie trzy strumienie
  TEXT naraz. Drugim elementem jest położenie ~cewek odchylających~ na szyjce:
  TEXT przesuwa ono środek odchylania.
  TEXT
  TEXT Kolejność ustawiania:
  TEXT  1. Rozmagnesować kineskop (strona następna), odbiornik ustawić
  TEXT     ekranem tak, jak będzie stał u widza.
  TEXT  2. Wyłączyć wyrzutnie G i B: zostaje pole czerwone.
  TEXT  3. Poluzować cewki odchylające i przesunąć je do tyłu, ku cokołowi.
  TEXT  4. Magnesami czystości ustawić czyste czerwone pole w środku ekranu.
  TEXT  5. Przesuwać cewki do przodu, aż cały ekran będzie jednolicie
  TEXT     czerwony; dokręcić cewki.
  TEXT  6. Sprawdzić pola zielone i niebieskie; potem zawsze od nowa
  TEXT     sprawdzić zbieżność statyczną, bo magnesy czystości ją zmieniają.
  TEXT
  TEXT Czerwone pole pokazuje błąd najwyraźniej, dlatego od niego się
  TEXT zaczyna. Zła czystość tylko w rogach to zwykle złe położenie cewek.
  END_OF_PAGE

page 6
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Rozmagnesowanie~
  TEXT
  TEXT Wokół stożka leży ~pętla rozmagnesowująca~, zasilana z sieci 220 V
  TEXT przez ~pozystor~ (termistor PTC). Zimny pozystor ma mały opór, więc
  TEXT po włączeniu przez pętlę płynie duży prąd przemienny 50 Hz. Prąd
  TEXT nagrzewa pozystor, jego opór rośnie i prąd maleje w kilka sekund
  TEXT prawie do zera. Przy 50 Hz pole zmienia kierunek co 10 ms, w każdym
  TEXT okresie (20 ms) nieco słabiej - maska przechodzi setki coraz
  TEXT mniejszych pętli magnesowania i zostaje rozmagnesowana.
  # the decaying degaussing current: axes, the curve in red, labels
  LINE 60, 300, 600, 300
  LINE 60, 190, 60, 410
  SET_COLOURS 4, 0
  CALC_A 0
  CALC_B 300
  REPEAT 180
    CALC_A %A+1
    CALC_C 300-95*EXP(-%A/45)*SIN(%A*0.9)
    LINE 57+%A*3, %B, 60+%A*3, %C
    CALC_B %C
  END_REPEAT
  SET_COLOURS 0, 4
  MOVE_PEN 68, 186
  TEXT i (prąd pętli)
  MOVE_PEN 584, 306
  TEXT t
  MOVE_PEN 250, 226
  TEXT pozystor nagrzewa się, prąd maleje
  MOVE_PEN 64, 406
  TEXT włączenie
  MOVE_PEN 440, 406
  TEXT nie w skali
  END_OF_PAGE

section 7
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Skąd się bierze błąd zbieżności~
  TEXT
  TEXT ~Zbieżność~ jest dobra, gdy trzy strumienie trafiają w to samo miejsce
  TEXT ekranu: trzy obrazy R, G, B nakrywają się i biała linia jest biała.
  TEXT Strumienie wychodzą z trzech różnych miejsc szyjki. Jeśli w środku
  TEXT ekranu przecinają się w otworze maski, to po odchyleniu ku brzegowi
  TEXT punkt przecięcia leży na łuku o środku w środku odchylania. Ekran
  TEXT jest mniej wypukły niż ten łuk, więc przy brzegach strumienie
  TEXT przecinają się przed maską i na ekranie znów się rozchodzą: linie
  TEXT mają kolorowe obwódki.
  TEXT
  TEXT Błąd rośnie w przybliżeniu z kwadratem odchylenia od środka. Przykład:
  TEXT jeśli przy brzegu ekranu obrazy rozchodzą się o pewną odległość d,
  TEXT to w połowie drogi od środka do brzegu rozchodzą się o (1/2)² = 1/4 d,
  TEXT a w 3/4 drogi - o (3/4)² ≈ 0,56 d. Środek (d = 0) ustawia się
  TEXT magnesami, resztę - prądem, który rośnie jak kwadrat odchylenia,
  TEXT czyli ma kształt paraboli. Stąd dwie zbieżności: statyczna i dynamiczna.
  # the error along a line: d(x) = (x/xmax)^2, in red
  LINE 100, 400, 540, 400
  LINE 320, 400, 320, 284
  SET_COLOURS 4, 0
  CALC_A 0
  CALC_B 300
  REPEAT 110
    CALC_A %A+1
    CALC_C 400-100*SQR((%A*4-220)/220)
    LINE 96+%A*4, %B, 100+%A*4, %C
    CALC_B %C
  END_REPEAT
  SET_COLOURS 0, 4
  MOVE_PEN 328, 282
  TEXT błąd
  MOVE_PEN 72, 406
  TEXT lewy brzeg
  MOVE_PEN 300, 406
  TEXT środek
  MOVE_PEN 500, 406
  TEXT prawy brzeg
  MOVE_PEN 548, 300
  TEXT d
  END_OF_PAGE

page 8
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Jednostka zbieżności~
  TEXT
  TEXT ~Jednostka zbieżności~ leży na szyjce nad końcem wyrzutni. Ma trzy
  TEXT elektromagnesy co 120°, każdy nad parą biegunów wewnętrznych swojej
  TEXT wyrzutni. Pole elektromagnesu przesuwa więc tylko jeden strumień, i to
  TEXT wzdłuż promienia szyjki (strzałki). Każdy elektromagnes ma:
  TEXT  - obrotowy magnes stały - ~zbieżność statyczna~ (środek ekranu),
  TEXT  - uzwojenia z prądem korekcji - ~zbieżność dynamiczna~ (brzegi).
  TEXT Trzy ruchy wzdłuż promieni nie wystarczą, by nakryć trzy punkty, więc
  TEXT ~magnes boczny niebieskiego~ przesuwa strumień B w poziomie.
  MOVE_PEN 0, 0
  PICTURE KDJEDN.CGV
  # the beams and their directions of motion, in colour
  SET_COLOURS 1, 0
  CIRCLE 170, 324, 4
  LINE 170, 312, 170, 336
  LINE 158, 324, 182, 324
  SET_COLOURS 4, 0
  CIRCLE 146, 366, 4
  LINE 136, 372, 156, 360
  SET_COLOURS 2, 0
  CIRCLE 194, 366, 4
  LINE 184, 360, 204, 372
  SET_COLOURS 0, 4
  MOVE_PEN 116, 178
  PLAIN_TEXT magnes boczny B
  MOVE_PEN 346, 160
  TEXT Widok wzdłuż szyjki (nie w skali):
  MOVE_PEN 346, 188
  TEXT B - u góry, ruch w pionie
  MOVE_PEN 346, 202
  TEXT      i w poziomie (magnes
  MOVE_PEN 346, 216
  TEXT      boczny)
  MOVE_PEN 346, 244
  TEXT R, G - na dole, ruch
  MOVE_PEN 346, 258
  TEXT      pod kątem 30° do poziomu
  MOVE_PEN 346, 286
  TEXT Krążek na końcu - magnes
  MOVE_PEN 346, 300
  TEXT stały; prążki - uzwojenie.
  MOVE_PEN 346, 328
  TEXT Prawy przycisk - opis części.
  END_OF_PAGE

page 9
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Zbieżność statyczna~
  TEXT
  TEXT ~Zbieżność statyczna~ to zbieżność w środku ekranu. Ustawia się ją
  TEXT przy obrazie siatki lub kropek (z generatora serwisowego), po
  TEXT czystości, magnesami jednostki zbieżności:
  TEXT  1. magnesami R i G zsunąć czerwony i zielony krzyż w jeden żółty,
  TEXT  2. magnesem B przesunąć niebieski krzyż w pionie na wysokość żółtego,
  TEXT  3. magnesem bocznym niebieskiego przesunąć go w poziomie, aż krzyż
  TEXT     stanie się biały.
  TEXT Magnesy przesuwają cały obraz swojej barwy, ale ustawia się je tylko
  TEXT na środek: brzegi poprawia zbieżność dynamiczna.
  # before and after, on black
  SET_COLOURS 0, 0
  FILLED_BAR 100, 200, 280, 380
  FILLED_BAR 360, 200, 540, 380
  SET_COLOURS 12, 0
  LINE 176, 240, 176, 330
  LINE 131, 285, 221, 285
  SET_COLOURS 10, 0
  LINE 200, 246, 200, 336
  LINE 155, 291, 245, 291
  SET_COLOURS 9, 0
  LINE 190, 262, 190, 352
  LINE 145, 307, 235, 307
  SET_COLOURS 15, 0
  LINE 450, 245, 450, 335
  LINE 405, 290, 495, 290
  SET_COLOURS 0, 4
  MOVE_PEN 130, 386
  TEXT przed (R, G, B)
  MOVE_PEN 380, 386
  TEXT po: krzyż biały
  END_OF_PAGE

page 10
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Zbieżność dynamiczna~
  TEXT
  TEXT ~Zbieżność dynamiczna~ poprawia brzegi. Uzwojenia jednostki dostają
  TEXT prąd w kształcie paraboli: zero, gdy strumień jest w środku, rosnący
  TEXT z kwadratem odchylenia ku brzegom. Parabola o okresie linii (64 µs,
  TEXT 15 625 razy na sekundę) poprawia lewy i prawy brzeg, parabola o okresie
  TEXT pola (20 ms, 50 razy na sekundę) - górę i dół. W jednym polu mieści się
  TEXT 312,5 linii, więc na jedną parabolę pola przypada 312,5 parabol linii.
  TEXT Dodana piła przechyla parabolę (lewa i prawa strona nierówno).
  # two parabolas in red: line rate (left) and field rate (right), with axes
  LINE 40, 370, 300, 370
  LINE 40, 210, 40, 380
  LINE 340, 370, 600, 370
  LINE 340, 210, 340, 380
  SET_COLOURS 4, 0
  CALC_A 0
  CALC_B 230
  REPEAT 100
    CALC_A %A+1
    CALC_C 370-140*SQR((%A-50)/50)
    LINE 38+%A*2.4, %B, 40+%A*2.4, %C
    CALC_B %C
  END_REPEAT
  CALC_A 0
  CALC_B 370-120-25
  REPEAT 100
    CALC_A %A+1
    CALC_C 370-120*SQR((%A-50)/50)-25*(1-%A/50)
    LINE 338+%A*2.4, %B, 340+%A*2.4, %C
    CALC_B %C
  END_REPEAT
  SET_COLOURS 0, 4
  MOVE_PEN 48, 206
  TEXT i
  MOVE_PEN 348, 206
  TEXT i
  MOVE_PEN 28, 376
  TEXT brzeg
  MOVE_PEN 146, 376
  TEXT środek
  MOVE_PEN 262, 376
  TEXT brzeg
  MOVE_PEN 328, 376
  TEXT góra
  MOVE_PEN 446, 376
  TEXT środek
  MOVE_PEN 580, 376
  TEXT dół
  MOVE_PEN 60, 392
  TEXT linia, okres 64 µs
  MOVE_PEN 360, 392
  TEXT pole, okres 20 ms, z piłą
  MOVE_PEN 40, 410
  TEXT Oscylogramy nie w skali; kształt, nie wartości.
  END_OF_PAGE

page 11
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Panel zbieżności~
  TEXT
  TEXT Regulatory zbieżności dynamicznej zebrane są na ~panelu zbieżności~,
  TEXT płytce wyprowadzonej na tył lub bok odbiornika. Typowy panel ma lewą
  TEXT połowę dla pola (pion) i prawą dla linii (poziom); w każdej wiersz R-G
  TEXT (czerwony i zielony razem) i wiersz B, a w wierszu amplituda (wielkość
  TEXT paraboli) i nachylenie (ile piły). W linii amplitudę ustawia się
  TEXT rdzeniem cewki. Razem z czterema magnesami jednostki daje to
  TEXT kilkanaście regulacji, które wpływają na siebie nawzajem.
  MOVE_PEN 0, 0
  PICTURE KDPANEL.CGV
  SET_COLOURS 0, 4
  MOVE_PEN 40, 204
  TEXT pole (pion)
  MOVE_PEN 336, 204
  TEXT linia (poziom)
  MOVE_PEN 84, 228
  TEXT amplituda  nachylenie
  MOVE_PEN 380, 228
  TEXT amplituda  nachylenie
  MOVE_PEN 36, 255
  TEXT R-G
  MOVE_PEN 332, 255
  TEXT R-G
  SET_COLOURS 1, 4
  MOVE_PEN 36, 309
  TEXT B
  MOVE_PEN 332, 309
  TEXT B
  SET_COLOURS 0, 4
  MOVE_PEN 24, 356
  TEXT Kółko - potencjometr, kwadrat - cewka z rdzeniem. Prawy przycisk na
  TEXT regulatorze pokazuje, co robi. Typowy układ, nie konkretny odbiornik.
  END_OF_PAGE

page 12
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Typowy układ zbieżności dynamicznej~ (uproszczony, tylko R-G)
  MOVE_PEN 0, 0
  PICTURE KDUKLAD.CGV
  MOVE_PEN 24, 48
  TEXT z odchylania pionowego
  MOVE_PEN 58, 76
  TEXT PK1
  MOVE_PEN 104, 76
  TEXT R1
  MOVE_PEN 150, 76
  TEXT PK2
  MOVE_PEN 188, 76
  TEXT P1 amplituda
  MOVE_PEN 140, 112
  PLAIN_TEXT C1
  MOVE_PEN 180, 162
  TEXT P2 nachylenie
  MOVE_PEN 400, 76
  TEXT cewki R-G (pion)
  MOVE_PEN 24, 200
  TEXT z uzwojenia transformatora linii
  MOVE_PEN 58, 226
  TEXT PK3
  MOVE_PEN 188, 226
  TEXT PK4
  MOVE_PEN 100, 268
  TEXT L1 amplituda
  MOVE_PEN 392, 226
  TEXT cewki R-G (poziom)
  MOVE_PEN 508, 270
  TEXT P3 nachylenie
  # oscillograms in the frames: PK1 sawtooth, PK2 parabola (20 ms), PK3 pulses, PK4 parabola (64 µs)
  SET_COLOURS 4, 0
  LINE 34, 384, 144, 336
  LINE 144, 336, 148, 384
  LINE 148, 384, 156, 380
  CALC_A 0
  CALC_B 340
  REPEAT 60
    CALC_A %A+1
    CALC_C 388-48*(1-SQR((%A-30)/30))
    LINE 184+%A*2, %B, 186+%A*2, %C
    CALC_B %C
  END_REPEAT
  LINE 338, 384, 372, 384
  LINE 372, 384, 372, 336
  LINE 372, 336, 380, 336
  LINE 380, 336, 380, 384
  LINE 380, 384, 440, 384
  LINE 440, 384, 440, 336
  LINE 440, 336, 448, 336
  LINE 448, 336, 448, 384
  LINE 448, 384, 460, 384
  CALC_A 0
  CALC_B 340
  REPEAT 60
    CALC_A %A+1
    CALC_C 388-48*(1-SQR((%A-30)/30))
    LINE 488+%A*2, %B, 490+%A*2, %C
    CALC_B %C
  END_REPEAT
  SET_COLOURS 0, 4
  MOVE_PEN 24, 306
  TEXT PK1 piła 20 ms
  MOVE_PEN 176, 306
  TEXT PK2 parabola
  MOVE_PEN 328, 306
  TEXT PK3 co 64 µs
  MOVE_PEN 480, 306
  TEXT PK4 parabola
  MOVE_PEN 24, 404
  TEXT Oscylogramy typowe, nie w skali. Prawy przycisk na części - opis.
  END_OF_PAGE

page 13
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Jak działa typowy układ zbieżności dynamicznej~
  TEXT
  TEXT Tor pola (góra i dół). Na rezystorze w obwodzie cewek odchylania
  TEXT pionowego powstaje napięcie piłokształtne o okresie 20 ms (PK1).
  TEXT Całkowanie piły (R1, C1) daje parabolę o tym samym okresie (PK2).
  TEXT Potencjometr P1 ustala, ile paraboli idzie do wzmacniacza, P2 - ile
  TEXT piły się do niej dodaje; wzmacniacz daje prąd w cewkach R-G jednostki.
  TEXT
  TEXT Tor linii (lewa i prawa strona). Uzwojenie transformatora linii daje
  TEXT impulsy powrotu co 64 µs (PK3); każdy leży w wygaszaniu linii (12 µs).
  TEXT Cewka L1 i cewki R-G kształtują z nich prąd o okresie linii, którego
  TEXT spadek napięcia w PK4 ma kształt paraboli; rdzeń L1 ustala amplitudę,
  TEXT P3 - nachylenie.
  TEXT
  TEXT Przykład: wygaszanie linii trwa 12 µs, część widoczna 52 µs. Środek
  TEXT widocznej linii leży 12/2 + 52/2 = 6 + 26 = 32 µs po środku
  TEXT wygaszania - tam parabola linii musi mieć minimum. Minimum przesunięte
  TEXT (źle ustawiony P3) daje obwódki tylko z jednej strony ekranu.
  TEXT
  TEXT Tor B jest zbudowany tak samo. Pomiar: oscyloskop kolejno w PK1-PK4,
  TEXT podstawa czasu dobrana do okresu pola (20 ms) lub linii (64 µs). Brak
  TEXT paraboli w PK2 lub PK4 - obwódki przy brzegach, środek poprawny.
  END_OF_PAGE

section 14
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Ustawianie zbieżności na obrazie siatki~
  TEXT Generator serwisowy daje białą siatkę na czarnym tle; wystarczy też
  TEXT siatka, którą ma ~obraz kontrolny~. Kolejność: rozmagnesowanie,
  TEXT czystość, zbieżność statyczna, potem dynamiczna - zawsze od środka
  TEXT ku brzegom:
  TEXT  1. pion: linie poziome u góry i u dołu - amplituda i nachylenie R-G
  TEXT     pola, potem B pola (oscylogram w PK2 ma być parabolą),
  TEXT  2. poziom: linie pionowe po lewej i prawej - cewka L1 i nachylenie
  TEXT     P3 (w PK4 parabola o okresie 64 µs), potem B linii,
  TEXT  3. znów środek (statyczna), bo regulacje wpływają na siebie.
  TEXT Przykład: zbieżność dobra w środku, zła tylko po bokach (poniżej) -
  TEXT błąd linii: regulować L1 i P3, nie magnesy.
  # the grid: white horizontal lines, green verticals straight, red ones pushed outwards
  # by 7 (x/xmax)|x/xmax| pixels: converged in the middle, apart at the sides
  SET_COLOURS 0, 0
  FILLED_BAR 168, 192, 472, 410
  SET_COLOURS 15, 0
  CALC_A 0
  REPEAT 11
    LINE 176, 196+%A*21, 464, 196+%A*21
    CALC_A %A+1
  END_REPEAT
  SET_COLOURS 12, 0
  CALC_A 0
  REPEAT 15
    CALC_B 180+%A*20
    CALC_C 7*((%B-320)/140)*ABS((%B-320)/140)
    LINE %B+%C, 194, %B+%C, 408
    CALC_A %A+1
  END_REPEAT
  SET_COLOURS 10, 0
  CALC_A 0
  REPEAT 15
    LINE 180+%A*20, 194, 180+%A*20, 408
    CALC_A %A+1
  END_REPEAT
  SET_COLOURS 0, 4
  MOVE_PEN 24, 250
  TEXT linie
  MOVE_PEN 24, 264
  TEXT zielone
  MOVE_PEN 24, 278
  TEXT - proste
  MOVE_PEN 24, 306
  TEXT czerwone
  MOVE_PEN 24, 320
  TEXT - rozchodzą
  MOVE_PEN 24, 334
  TEXT się ku
  MOVE_PEN 24, 348
  TEXT bokom
  MOVE_PEN 480, 250
  TEXT w środku R
  MOVE_PEN 480, 264
  TEXT i G nakryte;
  MOVE_PEN 480, 292
  TEXT nie w skali
  END_OF_PAGE

page 15
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Balans bieli~: zatkanie i wysterowanie
  TEXT
  TEXT Szare schodki obrazu kontrolnego muszą być szare od czerni do bieli.
  TEXT Trzy wyrzutnie nie są jednakowe, a luminofory świecą różnie, więc
  TEXT ~balans bieli~ ustawia się dwa razy:
  TEXT  - w czerni: ~napięcie zatkania~ każdej wyrzutni. Przełącznikiem
  TEXT    serwisowym wyłącza się odchylanie pionowe (zostaje pozioma linia)
  TEXT    i dla każdej wyrzutni osobno podnosi napięcie jej siatki g2 (typowo
  TEXT    kilkaset V, w zakresie 200-700 V) albo obniża napięcie stałe
  TEXT    katody, aż linia tej barwy ledwie zaświeci,
  TEXT  - w bieli: wzmocnienie stopni końcowych R, G, B (wysterowanie), tak
  TEXT    by jasne pola były białe bez zabarwienia.
  TEXT
  TEXT Przykład: jasność Y = 0,299 R + 0,587 G + 0,114 B. Gdy stopień G daje
  TEXT połowę właściwego sygnału, biel ma jasność 0,299 + 0,294 + 0,114 ≈ 0,71
  TEXT zamiast 1: obraz ciemnieje o około 29 % i biel staje się purpurowa
  TEXT (za mało zielonego). Zieleń daje prawie 59 % jasności bieli, dlatego
  TEXT jej błąd widać najbardziej.
  TEXT
  TEXT Zabarwienie tylko ciemnych partii - zatkanie; tylko jasnych -
  TEXT wysterowanie. Ustawia się zawsze najpierw czerń, potem biel.
  END_OF_PAGE

page 16
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Dlaczego kineskop delta ustąpił kineskopowi PIL~
  TEXT
  TEXT Kineskop delta działał dobrze, ale odbiornik z nim był trudny:
  TEXT  - zbieżność dynamiczna wymagała osobnego układu z panelem i
  TEXT    kilkunastoma regulacjami, które trzeba było ustawiać przy
  TEXT    obrazie siatki i poprawiać po każdej wymianie kineskopu,
  TEXT  - maska z okrągłymi otworami zatrzymywała większość elektronów:
  TEXT    obraz był ciemniejszy, a maska grzała się,
  TEXT  - błąd trafienia w każdym kierunku psuł czystość.
  TEXT
  TEXT W 1973 r. trafił do odbiorników w Wielkiej Brytanii kineskop PIL: trzy
  TEXT wyrzutnie w jednym rzędzie, maska szczelinowa i pionowe paski luminoforu.
  TEXT Jego ~samozbieżna cewka odchylająca~ sama sprowadza trzy strumienie
  TEXT w jeden punkt na całym ekranie; zostaje tylko niewielka regulacja
  TEXT statyczna. Strumienie leżą w jednej płaszczyźnie, więc łatwiej uzyskać
  TEXT ich zbieżność, a paski luminoforu nie wymagają trafienia w pionie.
  TEXT
  TEXT Odbiorniki z kineskopem PIL wyparły kineskop delta z domów; kineskop
  TEXT delta pozostał w starszych odbiornikach, z którymi technik serwisu
  TEXT w latach dziewięćdziesiątych nadal się spotykał.
  END_OF_PAGE

page 17
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Usterki kineskopu delta i jego układów~
  TEXT
  SET_COLOURS 4, 0
  TEXT objaw                  blok                   co zmierzyć
  SET_COLOURS 0, 4
  TEXT obwódki barwne         magnesy jednostki      obraz siatki:
  TEXT w całym obrazie        (zbieżność statyczna)  krzyż w środku
  TEXT
  TEXT obwódki tylko u góry   zbieżność pola:        oscylogramy PK1
  TEXT i u dołu               R1, C1, P1, P2         i PK2
  TEXT
  TEXT obwódki tylko po       zbieżność linii:       oscylogramy PK3
  TEXT lewej i prawej         L1, P3, uzwojenie      i PK4
  TEXT
  TEXT plamy barwne po        pętla, pozystor        prąd pętli po
  TEXT włączeniu              (przerwa)              włączeniu, opór PTC
  TEXT
  TEXT plamy w rogach przy    położenie cewek,       pola R, G, B
  TEXT jednym kolorze         magnesy czystości      osobno
  TEXT
  TEXT czerń zabarwiona       zatkanie: napięcie g2  napięcia g2 i
  TEXT                        lub katody             katod R, G, B
  TEXT
  TEXT biel zabarwiona,       wysterowanie, stopień  oscylogramy
  TEXT czerń szara            końcowy jednej barwy   na katodach
  TEXT
  TEXT Plamy, które zostają po rozmagnesowaniu i ustawieniu czystości,
  TEXT oznaczają zwykle wygiętą maskę - do wymiany kineskop.
  END_OF_PAGE

page 18
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Zapamiętaj~
  TEXT
  TEXT  1. Kineskop delta: trzy wyrzutnie co 120° w trójkąt, maska z okrągłymi
  TEXT     otworami, triady kropek R, G, B; anoda około 25 kV.
  TEXT  2. Strumienie przecinają się w otworze maski; każdy trafia w kropkę
  TEXT     swojej barwy, bo pada pod innym kątem.
  TEXT  3. Czystość: magnesy czystości i położenie cewek odchylających;
  TEXT     ustawia się ją na polu czerwonym.
  TEXT  4. Rozmagnesowanie: pętla na stożku i pozystor, prąd 50 Hz malejący
  TEXT     po każdym włączeniu.
  TEXT  5. Zbieżność statyczna - środek, magnesy R, G, B i boczny niebieskiego.
  TEXT  6. Zbieżność dynamiczna - brzegi, prądy o kształcie paraboli o okresie
  TEXT     linii (64 µs) i pola (20 ms); amplituda i nachylenie na panelu.
  TEXT  7. Kolejność: rozmagnesowanie, czystość, statyczna, dynamiczna,
  TEXT     znów statyczna - przy obrazie siatki, od środka ku brzegom.
  TEXT  8. Balans bieli: najpierw zatkanie (czerń), potem wysterowanie (biel).
  TEXT  9. Kineskop PIL z cewką samozbieżną zastąpił kineskop delta.
  END_OF_PAGE
