# KINESKOPY: the picture tube - its gun, focusing, screen, high voltage and deflection;
# the colour tubes compared, the tube with the vertical aperture grille, degaussing; the
# circuit round the tube, its voltages and measurements; faults and a summary.
# style: strict

section 1
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Kineskop~ - lampa, która rysuje obraz
  TEXT
  TEXT Kamera rozkłada obraz na linie, a kineskop składa go z powrotem: to
  TEXT ~synteza obrazu~. Strumień elektronów pada na ekran pokryty luminoforem
  TEXT i zapala na nim świecącą plamkę. Cewki odchylające prowadzą plamkę
  TEXT linia po linii, od góry do dołu: 625 linii w obrazie, 25 obrazów na
  TEXT sekundę, w dwóch półobrazach po 312,5 linii (50 na sekundę). W każdej
  TEXT chwili sygnał wizji ustala prąd strumienia, a więc jasność plamki.
  TEXT
  TEXT Elektrony muszą lecieć od katody do ekranu bez zderzeń z cząsteczkami
  TEXT gazu, dlatego bańka kineskopu jest szklana i próżniowa. Powietrze
  TEXT naciska na nią z ogromną siłą: ekran jest z grubego szkła, a metalowa
  TEXT opaska na obwodzie chroni przed ~implozją~ - pęknięciem bańki do wnętrza.
  TEXT
  TEXT Przykład: linia czynna trwa 52 µs. Na ekranie szerokości 40 cm
  TEXT plamka biegnie z prędkością 0,40 m / 52 µs ≈ 7 700 m/s, czyli prawie
  TEXT 8 km na sekundę. Luminofor musi więc zapalać się od razu, a gasnąć
  TEXT szybko, inaczej ruchomy obraz by się smużył.
  # a raster of 8 lines instead of 625: trace in black, flyback in blue
  RECTANGLE 430, 300, 610, 410
  CALC_A 0
  REPEAT 8
    LINE 436, 306+%A*12, 604, 312+%A*12
    CALC_A %A+1
  END_REPEAT
  SET_COLOURS 1, 0
  CALC_A 0
  REPEAT 7
    LINE 604, 312+%A*12, 436, 318+%A*12
    CALC_A %A+1
  END_REPEAT
  SET_COLOURS 0, 4
  MOVE_PEN 24, 316
  PLAIN_TEXT Raster (nie w skali: 8 linii zamiast 625).
  MOVE_PEN 24, 332
  PLAIN_TEXT Czarne - ruch roboczy, plamka pisze obraz.
  SET_COLOURS 1, 4
  MOVE_PEN 24, 348
  PLAIN_TEXT Niebieskie - powroty, plamka wygaszona.
  SET_COLOURS 0, 4
  END_OF_PAGE

page 2
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Budowa kineskopu~ (przekrój, nie w skali)
  TEXT Prawy przycisk na części - opis; lewy przycisk na ekranie, akwadagu,
  TEXT anodzie, cewkach lub wyrzutni - strona o tej części.
  MOVE_PEN 0, 0
  PICTURE KSPRZEKR.CGV
  SET_VARIABLE 1=6
  SET_VARIABLE 2=7
  SET_VARIABLE 3=8
  SET_VARIABLE 4=9
  SET_VARIABLE 5=3
  SET_COLOURS 4, 0
  LINE 380, 200, 300, 200
  LINE 300, 200, 66, 112
  MOVE_PEN 96, 170
  PLAIN_TEXT strumień
  SET_COLOURS 0, 4
  MOVE_PEN 24, 350
  PLAIN_TEXT ekran
  MOVE_PEN 124, 320
  PLAIN_TEXT akwadag zewnętrzny (masa)
  MOVE_PEN 90, 232
  PLAIN_TEXT akwadag wewnętrzny
  MOVE_PEN 90, 244
  PLAIN_TEXT (anoda)
  MOVE_PEN 206, 94
  PLAIN_TEXT anoda (kapturek WN)
  MOVE_PEN 292, 148
  PLAIN_TEXT cewki odchylające
  MOVE_PEN 392, 226
  PLAIN_TEXT wyrzutnia elektronowa
  MOVE_PEN 440, 166
  PLAIN_TEXT szyjka
  MOVE_PEN 560, 166
  PLAIN_TEXT cokół
  MOVE_PEN 24, 366
  TEXT Bańka ma trzy części: ekran, stożek i szyjkę. W szyjce jest wyrzutnia
  TEXT elektronowa, na styku szyjki ze stożkiem - cewki odchylające. Stożek
  TEXT pokrywa grafit (~akwadag~) wewnątrz i na zewnątrz; kapturek anody
  TEXT doprowadza przez szkło ~wysokie napięcie~.
  END_OF_PAGE

page 3
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Wyrzutnia elektronowa~ (przekrój, nie w skali)
  TEXT Prawy przycisk na elektrodzie - opis; lewy przycisk na katodzie, siatce
  TEXT lub soczewce - strona o niej. Elektrody to walce i krążki z otworami
  TEXT na osi, ustawione jedna za drugą.
  MOVE_PEN 0, 0
  PICTURE KSWYRZ.CGV
  SET_VARIABLE 2=4
  SET_VARIABLE 3=4
  SET_VARIABLE 4=13
  SET_VARIABLE 5=5
  SET_VARIABLE 6=8
  SET_VARIABLE 7=5
  SET_COLOURS 4, 0
  LINE 110, 194, 128, 200
  LINE 110, 206, 128, 200
  LINE 128, 200, 310, 188
  LINE 128, 200, 310, 212
  LINE 310, 188, 600, 200
  LINE 310, 212, 600, 200
  MOVE_PEN 470, 178
  PLAIN_TEXT strumień
  SET_COLOURS 0, 4
  LINE 310, 228, 310, 254
  MOVE_PEN 36, 152
  PLAIN_TEXT żarnik
  MOVE_PEN 110, 160
  PLAIN_TEXT g1
  MOVE_PEN 136, 158
  PLAIN_TEXT g2
  MOVE_PEN 320, 150
  PLAIN_TEXT g4 - anoda (WN)
  MOVE_PEN 64, 242
  PLAIN_TEXT katoda
  MOVE_PEN 172, 242
  PLAIN_TEXT g3 - ogniskująca
  MOVE_PEN 260, 258
  PLAIN_TEXT soczewka elektronowa
  MOVE_PEN 584, 258
  PLAIN_TEXT ekran
  MOVE_PEN 24, 276
  TEXT Żarnik rozgrzewa ~katodę~, której warstwa tlenkowa emituje elektrony.
  TEXT ~Siatka g1~, ujemna wobec katody, przepuszcza ich tym mniej, im jest
  TEXT bardziej ujemna; przy ~napięciu zatkania~ strumień ustaje. ~Siatka g2~
  TEXT (200-700 V) przyspiesza elektrony. Elektroda ogniskująca g3 i anoda g4
  TEXT tworzą ~soczewkę elektronową~, która skupia strumień w małą plamkę na
  TEXT ekranie. Anoda ma wysokie napięcie: łączy się z akwadagiem wewnątrz
  TEXT stożka, a przez niego z kapturkiem. Im mniejsza plamka, tym ostrzejszy
  TEXT obraz. W kineskopie kolorowym są trzy katody i trzy strumienie.
  END_OF_PAGE

page 4
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Charakterystyka sterowania~ kineskopu
  TEXT Prąd strumienia Ik zależy od napięcia siatki g1 względem katody, Ug1k.
  TEXT Przy napięciu zatkania Uz strumień nie płynie: ekran jest czarny. Im
  TEXT bliżej zera, tym prąd większy, lecz nie proporcjonalnie - krzywa jest
  TEXT wygięta, prąd rośnie coraz szybciej. Szarości wychodzą mimo to dobrze,
  TEXT bo sygnał wizji jest już przy nadawaniu zniekształcony odwrotnie.
  TEXT ~Sterowanie katodowe~: g1 jest na masie, sygnał wizji idzie na katodę.
  TEXT Gdy napięcie katody maleje, g1 jest wobec niej mniej ujemna i jasność
  TEXT rośnie, dlatego na katodzie biel leży najniżej, a czerń najwyżej.
  TEXT Stopień końcowy wizji zmienia napięcie katody o około 100 V od czerni
  TEXT do bieli. Przykład: kontrast zmniejszony o połowę daje tylko około 50 V:
  TEXT biel leży dalej od zera, obraz jest mniej kontrastowy. Regulacja jasności
  TEXT przesuwa całe napięcie katody, a z nim czerń, względem zatkania.
  # the characteristic: Ik rises from the cut-off Uz (x 120) to Ug1k = 0 (x 520)
  LINE 80, 380, 560, 380
  LINE 520, 380, 520, 210
  SET_COLOURS 1, 0
  LINE 140, 380, 140, 230
  LINE 470, 380, 470, 230
  SET_COLOURS 4, 0
  CALC_A 0
  CALC_B 380
  REPEAT 80
    CALC_A %A+1
    CALC_C 380-170*(%A/80)^2.5
    LINE 115+%A*5, %B, 120+%A*5, %C
    CALC_B %C
  END_REPEAT
  SET_COLOURS 0, 4
  LINE 120, 380, 120, 385
  MOVE_PEN 88, 388
  PLAIN_TEXT Uz (zatkanie)
  MOVE_PEN 516, 388
  PLAIN_TEXT 0
  MOVE_PEN 566, 376
  PLAIN_TEXT Ug1k
  MOVE_PEN 528, 212
  PLAIN_TEXT Ik
  SET_COLOURS 1, 0
  MOVE_PEN 148, 232
  PLAIN_TEXT czerń
  MOVE_PEN 428, 232
  PLAIN_TEXT biel
  LINE 142, 264, 468, 264
  LINE 142, 264, 150, 260
  LINE 142, 264, 150, 268
  LINE 468, 264, 460, 260
  LINE 468, 264, 460, 268
  MOVE_PEN 200, 250
  PLAIN_TEXT czerń - biel: około 100 V
  SET_COLOURS 0, 4
  MOVE_PEN 24, 404
  PLAIN_TEXT Krzywa typowa, nie w skali.
  END_OF_PAGE

page 5
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Ogniskowanie~ elektrostatyczne i magnetyczne
  TEXT Elektrony wychodzą z katody rozbieżnie. Aby na ekranie powstała mała
  TEXT plamka, trzeba je skupić, tak jak soczewka skupia światło. Prawy
  TEXT przycisk na części rysunku - opis (rysunki nie w skali).
  MOVE_PEN 0, 0
  PICTURE KSOGNIS.CGV
  SET_COLOURS 4, 0
  LINE 20, 192, 160, 184
  LINE 20, 208, 160, 216
  LINE 160, 184, 300, 200
  LINE 160, 216, 300, 200
  LINE 340, 196, 460, 188
  LINE 340, 204, 460, 212
  LINE 460, 188, 612, 200
  LINE 460, 212, 612, 200
  SET_COLOURS 0, 4
  MOVE_PEN 30, 132
  PLAIN_TEXT g3
  MOVE_PEN 178, 132
  PLAIN_TEXT g4 (anoda)
  MOVE_PEN 110, 262
  PLAIN_TEXT soczewka
  MOVE_PEN 282, 266
  PLAIN_TEXT ekran
  MOVE_PEN 404, 128
  PLAIN_TEXT cewka ogniskująca
  MOVE_PEN 350, 266
  PLAIN_TEXT szyjka
  MOVE_PEN 590, 266
  PLAIN_TEXT ekran
  MOVE_PEN 24, 284
  TEXT ~Ogniskowanie elektrostatyczne~: elektroda ogniskująca g3 i anoda g4
  TEXT mają różne napięcia, a pole w szczelinie między nimi jest zakrzywione
  TEXT i kieruje elektrony ku osi. Napięcie g3 ustawia się potencjometrem
  TEXT ostrości; elektroda prawie nie pobiera prądu. Tak ogniskują kineskopy
  TEXT lat 90.
  TEXT ~Ogniskowanie magnetyczne~: w najstarszych kineskopach na szyjce była
  TEXT cewka z prądem stałym albo magnes; pole wzdłuż szyjki skręca elektrony
  TEXT ku osi. Cewka była ciężka, a ostrość zależała od stałości jej prądu.
  TEXT Ogniskowanie skupia strumień, a odchylanie go przesuwa.
  END_OF_PAGE

section 6
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Ekran~ i ~luminofor~
  TEXT ~Luminofor~ to warstwa proszku, który świeci, gdy uderzają w niego
  TEXT elektrony; im większy prąd strumienia, tym jaśniej. W kineskopie
  TEXT czarno-białym mieszanina luminoforów daje biel, w kolorowym są trzy
  TEXT luminofory: czerwony, zielony i niebieski. Poświata trwa krótko, aby
  TEXT ruchomy obraz się nie smużył.
  TEXT
  TEXT Od strony wyrzutni luminofor pokrywa cienka ~warstwa aluminium~.
  TEXT Elektrony o wysokiej energii przechodzą przez nią, a ona odbija ku
  TEXT widzowi światło, które szłoby do wnętrza bańki (obraz jaśniejszy),
  TEXT odprowadza ładunek do anody i chroni luminofor przed jonami. Starsze
  TEXT kineskopy bez aluminium miały ~pułapkę jonową~: magnes na szyjce,
  TEXT bez którego ciężkie jony wypalały w środku ekranu brunatną plamę.
  # the layers of the screen, not to scale
  RECTANGLE 250, 240, 290, 400
  SET_COLOURS 10, 0
  FILLED_BAR 291, 240, 299, 400
  SET_COLOURS 8, 0
  FILLED_BAR 300, 240, 303, 400
  SET_COLOURS 4, 0
  LINE 480, 320, 306, 320
  LINE 314, 316, 306, 320
  LINE 314, 324, 306, 320
  SET_COLOURS 1, 0
  LINE 244, 300, 150, 270
  LINE 244, 340, 150, 370
  SET_COLOURS 0, 4
  MOVE_PEN 236, 226
  PLAIN_TEXT szkło
  MOVE_PEN 262, 210
  PLAIN_TEXT luminofor (zielony)
  LINE 295, 220, 295, 238
  MOVE_PEN 318, 262
  PLAIN_TEXT warstwa aluminium (szara)
  LINE 306, 266, 315, 266
  SET_COLOURS 4, 0
  MOVE_PEN 380, 306
  PLAIN_TEXT elektrony
  SET_COLOURS 1, 0
  MOVE_PEN 40, 310
  PLAIN_TEXT światło
  MOVE_PEN 40, 322
  PLAIN_TEXT do widza
  SET_COLOURS 0, 4
  MOVE_PEN 24, 410
  PLAIN_TEXT Warstwy ekranu, nie w skali.
  END_OF_PAGE

page 7
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Akwadag~ - grafit na stożku i kondensator wysokiego napięcia
  TEXT Wnętrze stożka pokrywa przewodząca warstwa grafitu (akwadag wewnętrzny).
  TEXT Łączy się ona z kapturkiem anody i z anodą wyrzutni, więc ma wysokie
  TEXT napięcie, i zbiera elektrony, które wracają z ekranu. Na zewnątrz
  TEXT stożka jest druga warstwa grafitu, połączona z masą sprężyną lub
  TEXT drutem. Dwie warstwy i szkło między nimi tworzą kondensator: to on
  TEXT wygładza wysokie napięcie z impulsów transformatora linii.
  TEXT
  TEXT Kondensator trzyma ładunek długo po wyłączeniu odbiornika.
  SET_COLOURS 4, 0
  TEXT Rozładowanie przed zdjęciem kapturka anody:
  SET_COLOURS 0, 4
  TEXT  1. Wyłączyć odbiornik i wyjąć wtyczkę z sieci.
  TEXT  2. Przewód w izolacji połączyć z akwadagiem zewnętrznym (masą).
  TEXT  3. Drugi koniec dołączyć do metalu wkrętaka z izolowaną rączką.
  TEXT  4. Wsunąć wkrętak pod gumowy kapturek do zaczepu anody.
  TEXT  5. Powtórzyć po chwili: część ładunku wraca ze szkła.
  TEXT Nigdy nie zwierać anody do obudowy ani do płytki drukowanej - udar
  TEXT prądu uszkadza układy scalone.
  # discharging: a piece of the cone wall in section (nie w skali) - the glass, the outer
  # coating with its gap round the anode cap, the inner coating, the screwdriver under the
  # cap and the wire from its blade to the outer coating
  RECTANGLE 330, 340, 610, 356
  SET_COLOURS 8, 0
  FILLED_BAR 330, 336, 440, 338
  FILLED_BAR 500, 336, 610, 338
  FILLED_BAR 330, 358, 610, 360
  SET_COLOURS 0, 4
  RECTANGLE 462, 326, 478, 340
  LINE 470, 340, 470, 359
  LINE 470, 326, 430, 296
  SET_COLOURS 4, 0
  LINE 430, 296, 404, 276
  LINE 432, 293, 406, 273
  LINE 428, 299, 402, 279
  SET_COLOURS 1, 0
  LINE 445, 307, 590, 300
  LINE 590, 300, 590, 336
  CIRCLE 590, 337, 2
  CIRCLE 445, 307, 2
  SET_COLOURS 0, 4
  MOVE_PEN 340, 344
  PLAIN_TEXT szkło stożka
  MOVE_PEN 330, 302
  PLAIN_TEXT akwadag
  MOVE_PEN 330, 314
  PLAIN_TEXT zewnętrzny
  MOVE_PEN 330, 326
  PLAIN_TEXT (masa)
  MOVE_PEN 330, 364
  PLAIN_TEXT akwadag wewnętrzny (anoda)
  MOVE_PEN 484, 326
  PLAIN_TEXT kapturek anody
  MOVE_PEN 330, 270
  PLAIN_TEXT wkrętak
  SET_COLOURS 1, 0
  MOVE_PEN 520, 288
  PLAIN_TEXT przewód
  SET_COLOURS 0, 4
  MOVE_PEN 330, 380
  PLAIN_TEXT Rozładowanie (nie w skali).
  END_OF_PAGE

page 8
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Wysokie napięcie~ anody
  TEXT Elektrony muszą dolecieć do ekranu z dużą energią: wtedy luminofor
  TEXT świeci jasno, a plamka jest mała. Anoda ma więc 15-30 kV: kineskop
  TEXT kolorowy około 25 kV (20-27 kV), czarno-biały mniej, nawet około 12 kV.
  TEXT WN daje ~transformator linii~. W czasie powrotu linii na kolektorze
  TEXT tranzystora linii powstaje impuls około 1000 V; uzwojenie WN podnosi
  TEXT go, a diody (w transformatorze diodowo-dzielonym, do około 27 kV) lub
  TEXT ~powielacz napięcia~ prostują impulsy. Filtrem jest sam akwadag.
  TEXT Przykład: powielacz trzykrotny daje 25 kV z impulsu 25 kV / 3 ≈ 8,3 kV
  TEXT na uzwojeniu. Impulsy przychodzą co 64 µs (15 625 na sekundę).
  TEXT Prąd anody rośnie z jasnością. Gdy źródło WN ma za duży opór wewnętrzny,
  TEXT napięcie spada przy jasnym obrazie, wolniejsze elektrony łatwiej się
  TEXT odchylają i obraz "puchnie". Za wysokie WN grozi promieniowaniem X:
  TEXT zabezpieczenie wyłącza wtedy odchylanie linii. WN mierzy się tylko
  TEXT woltomierzem z sondą wysokonapięciową.
  # flyback pulses on the line transistor's collector, one every 64 us (135 px)
  LINE 60, 400, 600, 400
  SET_COLOURS 4, 0
  CALC_A 0
  CALC_B 400
  REPEAT 180
    CALC_A %A+1
    CALC_C 400-70*((SIN(%A*0.1396)+ABS(SIN(%A*0.1396)))/2+0.0001)^12
    LINE 57+%A*3, %B, 60+%A*3, %C
    CALC_B %C
  END_REPEAT
  SET_COLOURS 1, 0
  LINE 94, 318, 229, 318
  LINE 94, 314, 94, 322
  LINE 229, 314, 229, 322
  SET_COLOURS 0, 4
  MOVE_PEN 140, 306
  PLAIN_TEXT 64 µs
  MOVE_PEN 250, 240
  PLAIN_TEXT impulsy powrotu: około 1000 V na kolektorze
  MOVE_PEN 250, 252
  PLAIN_TEXT tranzystora linii (szerokość nie w skali)
  END_OF_PAGE

page 9
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Odchylanie magnetyczne~ i ~kąt odchylania~
  TEXT ~Cewki odchylające~ na szyjce wytwarzają pole magnetyczne, które odchyla
  TEXT lecące elektrony: w poziomie - prądem o częstotliwości linii 15 625 Hz,
  TEXT w pionie - prądem o częstotliwości pola 50 Hz. Kąt odchylania to kąt
  TEXT między skrajnymi położeniami strumienia na przekątnej ekranu. Kineskopy
  TEXT odbiorników mają 90° (starsze i mniejsze) lub 110°; pierwsze kineskopy
  TEXT kolorowe miały też 70°.
  # the geometry to scale: half the diagonal 25 cm = 110 px, screen at x 60, centre y 300
  LINE 60, 190, 60, 410
  LINE 60, 300, 300, 300
  SET_COLOURS 4, 0
  CALC_A 0
  REPEAT 3
    CALC_D (-55+%A*55)*3.14159/180
    LINE 137, 300, 60, 300+77*SIN(%D)/COS(%D)
    CALC_A %A+1
  END_REPEAT
  SET_COLOURS 1, 0
  CALC_A 0
  REPEAT 3
    CALC_D (-45+%A*45)*3.14159/180
    LINE 170, 300, 60, 300+110*SIN(%D)/COS(%D)
    CALC_A %A+1
  END_REPEAT
  CIRCLE 170, 300, 2
  SET_COLOURS 4, 0
  CIRCLE 137, 300, 2
  MOVE_PEN 68, 284
  PLAIN_TEXT 110°
  SET_COLOURS 1, 0
  MOVE_PEN 178, 284
  PLAIN_TEXT 90°
  SET_COLOURS 0, 4
  MOVE_PEN 24, 176
  PLAIN_TEXT ekran
  MOVE_PEN 200, 312
  PLAIN_TEXT oś kineskopu
  MOVE_PEN 320, 124
  TEXT Przykład (rysunek w skali): przekątna
  TEXT 50 cm, połowa 25 cm. Od środka
  TEXT odchylania do ekranu jest
  TEXT L = 25 cm / tg (kąt / 2):
  SET_COLOURS 1, 4
  TEXT  90°: 25 cm / tg 45° = 25 cm
  SET_COLOURS 4, 0
  TEXT 110°: 25 cm / tg 55° ≈ 25 cm / 1,43
  TEXT       ≈ 17,5 cm
  SET_COLOURS 0, 4
  TEXT Kineskop 110° jest o około 7,5 cm
  TEXT krótszy, ale jego cewki potrzebują
  TEXT większej mocy, a obraz silniejszej
  TEXT korekcji geometrii (korekcja E-W).
  END_OF_PAGE

section 10
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Kineskopy kolorowe~: trzy rodzaje
  TEXT Kineskop kolorowy ma trzy strumienie i trzy luminofory: czerwony,
  TEXT zielony i niebieski. Tuż przed ekranem jest ~maska~: każdy strumień trafia
  TEXT przez jej otwory tylko w luminofor swojej barwy (~czystość~), a trzy
  TEXT strumienie muszą trafiać razem w to samo miejsce (~zbieżność~).
  TEXT  - delta: trzy wyrzutnie w trójkącie co 120°, maska z okrągłymi
  TEXT    otworami, kropki w triadach; od lat 50., wiele regulacji zbieżności,
  TEXT  - PIL: trzy wyrzutnie w rzędzie poziomym, maska szczelinowa, pionowe
  TEXT    paski; samozbieżne cewki odchylające, mało regulacji,
  TEXT  - z maskownicą szczelinową pionową (od 1968 r.): jedna wyrzutnia
  TEXT    z trzema katodami w rzędzie, szczeliny na całą wysokość, paski.
  TEXT Kineskopy delta i PIL mają osobne lekcje; tu porównanie.
  SET_COLOURS 0, 4
  MOVE_PEN 30, 186
  PLAIN_TEXT delta
  MOVE_PEN 230, 186
  PLAIN_TEXT PIL
  MOVE_PEN 430, 186
  PLAIN_TEXT maskownica pionowa
  CALC_A 0
  REPEAT 7
    CIRCLE 42+%A*24, 206, 4
    CALC_A %A+1
  END_REPEAT
  CALC_A 0
  REPEAT 7
    CIRCLE 54+%A*24, 224, 4
    CALC_A %A+1
  END_REPEAT
  CALC_A 0
  REPEAT 7
    CIRCLE 42+%A*24, 242, 4
    CALC_A %A+1
  END_REPEAT
  CALC_A 0
  REPEAT 9
    RECTANGLE 236+%A*18, 198, 240+%A*18, 212
    CALC_A %A+1
  END_REPEAT
  CALC_A 0
  REPEAT 9
    RECTANGLE 245+%A*18, 218, 249+%A*18, 232
    CALC_A %A+1
  END_REPEAT
  CALC_A 0
  REPEAT 9
    RECTANGLE 236+%A*18, 238, 240+%A*18, 252
    CALC_A %A+1
  END_REPEAT
  CALC_A 0
  REPEAT 10
    RECTANGLE 436+%A*18, 198, 440+%A*18, 252
    CALC_A %A+1
  END_REPEAT
  SET_COLOURS 4, 4
  CALC_A 0
  REPEAT 7
    FILLED_ELLIPSE 42+%A*24, 275, 3, 3
    CALC_A %A+1
  END_REPEAT
  SET_COLOURS 2, 2
  CALC_A 0
  REPEAT 7
    FILLED_ELLIPSE 37+%A*24, 284, 3, 3
    CALC_A %A+1
  END_REPEAT
  SET_COLOURS 1, 1
  CALC_A 0
  REPEAT 7
    FILLED_ELLIPSE 47+%A*24, 284, 3, 3
    CALC_A %A+1
  END_REPEAT
  SET_COLOURS 4, 4
  CALC_A 0
  REPEAT 7
    FILLED_ELLIPSE 54+%A*24, 295, 3, 3
    CALC_A %A+1
  END_REPEAT
  SET_COLOURS 2, 2
  CALC_A 0
  REPEAT 7
    FILLED_ELLIPSE 49+%A*24, 304, 3, 3
    CALC_A %A+1
  END_REPEAT
  SET_COLOURS 1, 1
  CALC_A 0
  REPEAT 7
    FILLED_ELLIPSE 59+%A*24, 304, 3, 3
    CALC_A %A+1
  END_REPEAT
  SET_COLOURS 4, 4
  CALC_A 0
  REPEAT 7
    FILLED_ELLIPSE 42+%A*24, 315, 3, 3
    CALC_A %A+1
  END_REPEAT
  SET_COLOURS 2, 2
  CALC_A 0
  REPEAT 7
    FILLED_ELLIPSE 37+%A*24, 324, 3, 3
    CALC_A %A+1
  END_REPEAT
  SET_COLOURS 1, 1
  CALC_A 0
  REPEAT 7
    FILLED_ELLIPSE 47+%A*24, 324, 3, 3
    CALC_A %A+1
  END_REPEAT
  SET_COLOURS 4, 4
  CALC_A 0
  REPEAT 9
    FILLED_BAR 232+%A*18, 272, 235+%A*18, 330
    CALC_A %A+1
  END_REPEAT
  SET_COLOURS 2, 2
  CALC_A 0
  REPEAT 9
    FILLED_BAR 237+%A*18, 272, 240+%A*18, 330
    CALC_A %A+1
  END_REPEAT
  SET_COLOURS 1, 1
  CALC_A 0
  REPEAT 9
    FILLED_BAR 242+%A*18, 272, 245+%A*18, 330
    CALC_A %A+1
  END_REPEAT
  SET_COLOURS 4, 4
  CALC_A 0
  REPEAT 10
    FILLED_BAR 432+%A*18, 272, 435+%A*18, 330
    CALC_A %A+1
  END_REPEAT
  SET_COLOURS 2, 2
  CALC_A 0
  REPEAT 10
    FILLED_BAR 437+%A*18, 272, 440+%A*18, 330
    CALC_A %A+1
  END_REPEAT
  SET_COLOURS 1, 1
  CALC_A 0
  REPEAT 10
    FILLED_BAR 442+%A*18, 272, 445+%A*18, 330
    CALC_A %A+1
  END_REPEAT
  SET_COLOURS 0, 4
  MOVE_PEN 30, 340
  PLAIN_TEXT otwory, kropki
  MOVE_PEN 230, 340
  PLAIN_TEXT szczeliny w rzędach,
  MOVE_PEN 230, 352
  PLAIN_TEXT pionowe paski
  MOVE_PEN 430, 340
  PLAIN_TEXT szczeliny na całą
  MOVE_PEN 430, 352
  PLAIN_TEXT wysokość, pionowe paski
  MOVE_PEN 24, 372
  TEXT U góry maski, niżej luminofory (nie w skali).
  END_OF_PAGE


page 11
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Kineskop z maskownicą szczelinową pionową~ (typu aperture grille)
  TEXT Jedna wyrzutnia ma trzy katody R, G, B obok siebie w poziomie i wspólne
  TEXT pozostałe elektrody; trzy strumienie leżą w jednej płaszczyźnie poziomej.
  TEXT Przed ekranem jest ~maskownica szczelinowa pionowa~: szczeliny biegną
  TEXT przez całą wysokość ekranu, a luminofor tworzy pionowe paski R, G, B.
  TEXT Strumienie przecinają się w szczelinie i każdy pada na swój pasek.
  TEXT Prawy przycisk na części - opis (nie w skali).
  MOVE_PEN 0, 30
  PICTURE KSGRILL.CGV
  # the three beams seen from above: red, green, blue, crossing in the slit
  SET_COLOURS 4, 0
  LINE 34, 200, 130, 216
  LINE 130, 216, 301, 230
  LINE 301, 230, 344, 238
  SET_COLOURS 2, 0
  LINE 34, 230, 301, 230
  LINE 301, 230, 344, 230
  SET_COLOURS 1, 0
  LINE 34, 260, 130, 244
  LINE 130, 244, 301, 230
  LINE 301, 230, 344, 222
  # the stripes seen from the front, between the wires of the grille
  CALC_A 0
  REPEAT 13
    SET_COLOURS 4, 0
    FILLED_BAR 422+%A*15, 121, 424+%A*15, 339
    SET_COLOURS 2, 0
    FILLED_BAR 426+%A*15, 121, 428+%A*15, 339
    SET_COLOURS 1, 0
    FILLED_BAR 430+%A*15, 121, 432+%A*15, 339
    CALC_A %A+1
  END_REPEAT
  SET_COLOURS 0, 4
  MOVE_PEN 20, 164
  PLAIN_TEXT wyrzutnia
  MOVE_PEN 20, 288
  PLAIN_TEXT katody R, G, B
  MOVE_PEN 120, 164
  PLAIN_TEXT soczewka
  MOVE_PEN 230, 114
  PLAIN_TEXT maskownica
  MOVE_PEN 330, 340
  PLAIN_TEXT ekran
  MOVE_PEN 150, 340
  PLAIN_TEXT widok z góry
  MOVE_PEN 440, 110
  PLAIN_TEXT ekran z przodu
  MOVE_PEN 24, 354
  TEXT Zalety: maskownica nie ma mostków między szczelinami, więc przepuszcza
  TEXT więcej elektronów i obraz jest jaśniejszy; paski są ciągłe, więc błąd
  TEXT trafienia w pionie nie psuje czystości. Strumienie w jednym rzędzie
  TEXT zbiegają się jak w kineskopie PIL. Kineskopy tego rodzaju produkowano
  TEXT od 1968 r.; wcześniej wszystkie kolorowe miały maskę z otworami.
  END_OF_PAGE

page 12
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Rozmagnesowanie~ maski
  TEXT Maska jest ze stali. Pole Ziemi, magnes głośnika czy obrócenie odbiornika
  TEXT ją magnesują, a namagnesowana maska odchyla strumienie: trafiają w obce
  TEXT luminofory i na ekranie są kolorowe plamy (błąd czystości). Dlatego
  TEXT wokół stożka leży ~pętla rozmagnesowująca~. Po włączeniu płynie przez
  TEXT nią prąd przemienny 50 Hz z sieci 220 V, a ~pozystor~ (termistor PTC)
  TEXT nagrzewa się tym prądem, zwiększa opór i zmniejsza prąd prawie do zera.
  TEXT Pole zmienia kierunek coraz słabiej i maska zostaje rozmagnesowana.
  MOVE_PEN 0, 40
  PICTURE KSPETLA.CGV
  SET_COLOURS 0, 4
  MOVE_PEN 120, 190
  PLAIN_TEXT ekran
  MOVE_PEN 60, 320
  PLAIN_TEXT pętla wokół stożka
  MOVE_PEN 366, 214
  PLAIN_TEXT pozystor
  MOVE_PEN 446, 212
  PLAIN_TEXT sieć 220 V
  MOVE_PEN 446, 300
  PLAIN_TEXT rysunek nie w skali
  # the current of the coil: 50 Hz, its amplitude falling as the thermistor warms
  LINE 300, 388, 610, 388
  SET_COLOURS 4, 0
  CALC_A 0
  CALC_B 388
  REPEAT 155
    CALC_A %A+1
    CALC_C 388-32*EXP(-%A/45)*SIN(%A*0.4)
    LINE 298+%A*2, %B, 300+%A*2, %C
    CALC_B %C
  END_REPEAT
  SET_COLOURS 0, 4
  MOVE_PEN 300, 340
  PLAIN_TEXT prąd pętli (nie w skali czasu)
  MOVE_PEN 24, 370
  PLAIN_TEXT Pozystor musi
  MOVE_PEN 24, 382
  PLAIN_TEXT ostygnąć: pętla działa
  MOVE_PEN 24, 394
  PLAIN_TEXT po dłuższej przerwie.
  END_OF_PAGE

section 13
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Elektrody i typowe napięcia~ kineskopu
  TEXT
  SET_COLOURS 4, 0
  TEXT elektroda         napięcie (typowo)               skąd
  SET_COLOURS 0, 4
  TEXT żarnik            według karty kineskopu          uzwojenie transformatora
  TEXT                                                   linii lub sieciowego
  TEXT katoda            sygnał wizji, około 100 V       stopień końcowy wizji
  TEXT                   od czerni do bieli
  TEXT siatka g1         ujemna wobec katody             połączona z masą
  TEXT siatka g2         200-700 V                       potencjometr g2
  TEXT ogniskująca g3    według karty kineskopu          regulator ostrości
  TEXT anoda             kolorowy około 25 kV (20-27 kV) transformator linii
  TEXT                   czarno-biały od około 12 kV
  TEXT
  TEXT Siatka g2 ustala napięcie zatkania: im wyższa, tym bardziej ujemna musi
  TEXT być g1 wobec katody, by zgasić strumień. Za wysoka - obraz szary, jasny,
  TEXT z liniami powrotu; za niska - ciemny, bez bieli.
  SET_COLOURS 4, 0
  TEXT Ustawienie g2 i ostrości (typowy sposób):
  SET_COLOURS 0, 4
  TEXT  1. Odbiornik nagrzany, kontrast na minimum, jasność w środku zakresu.
  TEXT  2. Potencjometrem g2 podnosić napięcie, aż na ciemnym ekranie ledwie
  TEXT     zarysuje się raster, i cofnąć do jego zniknięcia.
  TEXT  3. Ustawić normalny kontrast i odebrać obraz kontrolny.
  TEXT  4. Potencjometrem ostrości ustawić najostrzejsze linie w środku i na
  TEXT     brzegach ekranu (kompromis, bo brzegi leżą dalej od wyrzutni).
  SET_COLOURS 4, 0
  LINE 24, 35, 616, 35
  LINE 24, 180, 616, 180
  SET_COLOURS 0, 4
  END_OF_PAGE

page 14
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Typowy układ~ wokół kineskopu kolorowego lat 90.
  TEXT Układ spotykany w odbiornikach sprzedawanych w Polsce, nie jeden model.
  TEXT Prawy przycisk - opis. Lewy przycisk na punkcie kontrolnym, siatce,
  TEXT potencjometrze, uzwojeniu, ogniskowaniu lub anodzie - strona o tym.
  MOVE_PEN 0, 0
  PICTURE KSUKLAD.CGV
  SET_VARIABLE 5=4
  SET_VARIABLE 6=13
  SET_VARIABLE 7=17
  SET_VARIABLE 8=5
  SET_VARIABLE 9=8
  SET_VARIABLE 10=7
  SET_VARIABLE 11=15
  SET_VARIABLE 12=15
  SET_VARIABLE 13=15
  SET_VARIABLE 14=15
  SET_COLOURS 4, 0
  MOVE_PEN 44, 82
  PLAIN_TEXT stopień R
  SET_COLOURS 2, 0
  MOVE_PEN 44, 112
  PLAIN_TEXT stopień G
  SET_COLOURS 1, 0
  MOVE_PEN 44, 142
  PLAIN_TEXT stopień B
  SET_COLOURS 0, 4
  MOVE_PEN 292, 72
  PLAIN_TEXT PK1
  MOVE_PEN 386, 82
  PLAIN_TEXT KR
  MOVE_PEN 386, 112
  PLAIN_TEXT KG
  MOVE_PEN 386, 142
  PLAIN_TEXT KB
  MOVE_PEN 386, 182
  PLAIN_TEXT g1
  MOVE_PEN 386, 232
  PLAIN_TEXT g2
  MOVE_PEN 398, 206
  PLAIN_TEXT kineskop
  MOVE_PEN 406, 318
  PLAIN_TEXT f
  MOVE_PEN 436, 318
  PLAIN_TEXT f
  MOVE_PEN 444, 86
  PLAIN_TEXT a
  MOVE_PEN 444, 136
  PLAIN_TEXT g3
  MOVE_PEN 184, 162
  PLAIN_TEXT rezystory katod
  MOVE_PEN 206, 212
  PLAIN_TEXT 200-700 V
  MOVE_PEN 20, 230
  PLAIN_TEXT z transformatora linii
  MOVE_PEN 150, 262
  PLAIN_TEXT potencjometr g2
  MOVE_PEN 332, 246
  PLAIN_TEXT PK3
  MOVE_PEN 448, 336
  PLAIN_TEXT PK2
  MOVE_PEN 252, 378
  PLAIN_TEXT uzwojenie żarzenia
  MOVE_PEN 300, 400
  PLAIN_TEXT na transformatorze linii
  MOVE_PEN 526, 80
  PLAIN_TEXT anoda, WN
  MOVE_PEN 526, 92
  PLAIN_TEXT około 25 kV
  MOVE_PEN 492, 124
  PLAIN_TEXT PK4
  MOVE_PEN 526, 136
  PLAIN_TEXT ogniskowanie
  MOVE_PEN 480, 284
  PLAIN_TEXT akwadag
  END_OF_PAGE

page 15
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Oscylogramy~ w punktach kontrolnych PK1-PK4
  TEXT Oscyloskop przy odbiorze obrazu kontrolnego; ważny jest kształt,
  TEXT amplitudy podaje instrukcja serwisowa (przebiegi nie w skali).
  RECTANGLE 40, 80, 300, 220
  RECTANGLE 340, 80, 600, 220
  RECTANGLE 40, 260, 300, 400
  RECTANGLE 340, 260, 600, 400
  # PK1: the cathode, two lines: blanking high, a grey scale falling to white
  SET_COLOURS 4, 0
  CALC_A 0
  REPEAT 2
    LINE 50+%A*125, 100, 73+%A*125, 100
    LINE 73+%A*125, 100, 73+%A*125, 120
    LINE 73+%A*125, 120, 93+%A*125, 120
    LINE 93+%A*125, 120, 93+%A*125, 140
    LINE 93+%A*125, 140, 113+%A*125, 140
    LINE 113+%A*125, 140, 113+%A*125, 160
    LINE 113+%A*125, 160, 133+%A*125, 160
    LINE 133+%A*125, 160, 133+%A*125, 180
    LINE 133+%A*125, 180, 153+%A*125, 180
    LINE 153+%A*125, 180, 153+%A*125, 200
    LINE 153+%A*125, 200, 175+%A*125, 200
    LINE 175+%A*125, 200, 175+%A*125, 100
    CALC_A %A+1
  END_REPEAT
  # PK2: the heater winding, a narrow pulse every line
  CALC_A 0
  REPEAT 2
    LINE 350+%A*125, 170, 362+%A*125, 170
    LINE 362+%A*125, 170, 366+%A*125, 110
    LINE 366+%A*125, 110, 370+%A*125, 170
    LINE 370+%A*125, 170, 475+%A*125, 170
    CALC_A %A+1
  END_REPEAT
  # PK3: g2, a steady voltage above zero
  SET_COLOURS 8, 0
  LINE 50, 380, 290, 380
  SET_COLOURS 4, 0
  LINE 50, 300, 290, 300
  SET_COLOURS 0, 4
  MOVE_PEN 40, 62
  PLAIN_TEXT PK1: katoda R, dwie linie po 64 µs
  MOVE_PEN 340, 62
  PLAIN_TEXT PK2: żarnik, impuls co 64 µs
  MOVE_PEN 40, 242
  PLAIN_TEXT PK3: g2, napięcie stałe
  MOVE_PEN 340, 242
  PLAIN_TEXT PK4: ogniskowanie
  MOVE_PEN 40, 226
  PLAIN_TEXT czerń wyżej, biel najniżej
  MOVE_PEN 52, 206
  PLAIN_TEXT wygaszanie w górze
  MOVE_PEN 60, 310
  PLAIN_TEXT 200-700 V
  MOVE_PEN 60, 366
  PLAIN_TEXT 0 V
  MOVE_PEN 352, 290
  PLAIN_TEXT Nie oscyloskopem! Napięcie
  MOVE_PEN 352, 304
  PLAIN_TEXT stałe mierzy się woltomierzem
  MOVE_PEN 352, 318
  PLAIN_TEXT z sondą wysokonapięciową,
  MOVE_PEN 352, 332
  PLAIN_TEXT tak jak WN anody.
  MOVE_PEN 24, 408
  PLAIN_TEXT Przykład: na PK1 sygnał jest, a ekran ciemny - sprawdź PK2 i PK3.
  END_OF_PAGE

page 16
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Oznaczenia typów kineskopów~
  TEXT
  TEXT Typ kineskopu podaje napis na stożku lub na naklejce. Oznaczenie składa
  TEXT się zwykle z kilku części: liczby, która mówi o wielkości ekranu, liter
  TEXT określających rodzaj lampy (kineskop obrazowy), numeru kolejnej
  TEXT konstrukcji i znaku barwy świecenia ekranu (czarno-biały lub kolorowy).
  TEXT Znaczenie liter jest inne u różnych producentów i w różnych krajach,
  TEXT dlatego czyta się je z katalogu lamp, a nie z pamięci.
  TEXT
  TEXT Przy wymianie kineskopu na inny typ trzeba porównać:
  TEXT  - wielkość ekranu i kąt odchylania (90° lub 110°): od kąta zależą
  TEXT    cewki odchylające i moc odchylania,
  TEXT  - rodzaj kineskopu kolorowego (delta, PIL, z maskownicą pionową):
  TEXT    każdy ma inne cewki i inne regulacje zbieżności,
  TEXT  - średnicę szyjki i cokół, czyli rozkład wyprowadzeń elektrod,
  TEXT  - napięcia: żarzenia, g2, ogniskowania i anody (karta katalogowa),
  TEXT  - czy kineskop ma ~warstwę aluminium~ (starsze bez niej potrzebują
  TEXT    pułapki jonowej).
  TEXT
  TEXT Przykład: kineskop 110° włożony w miejsce 90° z tymi samymi cewkami
  TEXT dałby za mały obraz, bo cewki 90° odchylają strumień tylko o 90°.
  END_OF_PAGE

page 17
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Pomiar kineskopu~: żarnik, upływ, emisja
  SET_COLOURS 4, 0
  TEXT Przed pomiarem: wyłączyć odbiornik, rozładować anodę, zdjąć z cokołu
  TEXT płytkę z gniazdem. Zasilacz bywa połączony z siecią - przy pracy pod
  TEXT napięciem zasilać odbiornik przez transformator separujący.
  SET_COLOURS 0, 4
  TEXT  1. Żarnik: omomierz na końcówkach f-f. Mały opór - żarnik cały;
  TEXT     przerwa - kineskop nie świeci, szyjka się nie żarzy.
  TEXT  2. ~Upływ żarnik-katoda~: omomierz na największym zakresie między
  TEXT     żarnikiem a każdą katodą. Najpierw na zimno, potem z żarnikiem
  TEXT     zasilonym z osobnego źródła (upływ często jest tylko na gorąco).
  TEXT     Sprawny kineskop: przerwa. Każde wskazanie to upływ.
  TEXT  3. Zwarcia elektrod (katoda-g1, g1-g2): omomierz lub tester; zwarcie
  TEXT     katoda-g1 daje bardzo jasny obraz z liniami powrotu.
  TEXT  4. ~Emisja katody~: ~tester kineskopów~ zasila żarnik, łączy g1
  TEXT     z katodą, podaje napięcie dodatnie na g2 i mierzy prąd katody.
  TEXT     Wynik porównuje się ze sprawnym kineskopem tego typu; w kolorowym
  TEXT     porównuje się też trzy katody między sobą.
  TEXT  5. Bez testera, w odbiorniku: słaba katoda daje mniejszy prąd przy
  TEXT     tym samym sygnale. Jasne partie są rozmyte i ciągną się w prawo,
  TEXT     a w kolorowym biel ma odcień pozostałych barw (słaba katoda R -
  TEXT     biel błękitnawa).
  TEXT Słabej emisji nie naprawia się trwale. Podniesienie napięcia żarzenia
  TEXT przedłuża czasem pracę, ale może zniszczyć katodę.
  END_OF_PAGE

section 18
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Uszkodzenia kineskopu~ i jego obwodów
  SET_COLOURS 4, 0
  TEXT objaw                   blok, przyczyna         co zmierzyć
  SET_COLOURS 0, 4
  TEXT ekran ciemny, szyjka    żarnik lub jego         omomierz f-f;
  TEXT nie świeci              zasilanie               impulsy na PK2
  SET_COLOURS 1, 4
  TEXT obraz ciemny, biel      słaba emisja katody     tester kineskopów,
  TEXT rozmyta, ciągnie się                            porównać katody
  SET_COLOURS 0, 4
  TEXT poziome pasy 50 Hz lub  upływ żarnik-katoda     omomierz żarnik-katoda
  TEXT jasność bez regulacji                           na gorąco; PK1
  SET_COLOURS 1, 4
  TEXT obraz bardzo jasny,     zwarcie katoda-g1 lub   omomierz katoda-g1;
  TEXT z liniami powrotu       stopień końcowy wizji   napięcie PK1
  SET_COLOURS 0, 4
  TEXT obraz nieostry          napięcie ogniskowania   regulator ostrości,
  TEXT                                                 PK4 sondą WN
  SET_COLOURS 1, 4
  TEXT obraz szary z liniami   za wysokie lub za       PK3, potencjometr g2
  TEXT powrotu albo ciemny     niskie napięcie g2
  SET_COLOURS 0, 4
  TEXT kolorowe plamy          namagnesowana maska     pętla rozmagnesowująca
  TEXT                                                 i pozystor
  SET_COLOURS 1, 4
  TEXT brak rastra i WN        odchylanie poziome,     WN sondą; lekcja
  TEXT                         transformator linii     o odchylaniu
  SET_COLOURS 0, 4
  TEXT jedna jasna pozioma     brak odchylania         zmniejszyć jasność!
  TEXT linia                   pionowego               wzmacniacz pionowy
  SET_COLOURS 1, 4
  TEXT trzaski, błyski         przeskoki WN: wilgoć,   kapturek anody:
  TEXT                         kurz                    oczyścić, osuszyć
  SET_COLOURS 0, 4
  TEXT
  TEXT Upływ żarnik-katoda: gdy żarnik zasila uzwojenie sieciowe, na katodę
  TEXT przechodzi przebieg 50 Hz - poziome pasy, zwykle powoli pełzające (jak
  TEXT ~tętnienia sieci~); gdy uzwojenie transformatora linii - katoda dostaje
  TEXT napięcie żarnika, jasność rośnie i nie daje się regulować.
  END_OF_PAGE

page 19
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Zapamiętaj~
  TEXT
  TEXT  1. Kineskop składa obraz z linii (synteza obrazu); strumień z wyrzutni
  TEXT     zapala luminofor, jego prąd ustala jasność plamki.
  TEXT  2. Wyrzutnia: żarnik, katoda, g1 (sterowanie), g2 (200-700 V),
  TEXT     g3 ogniskująca i anoda; g3 z anodą tworzą soczewkę elektronową.
  TEXT  3. Sterowanie katodowe: g1 na masie, im niższa katoda, tym jaśniej;
  TEXT     czerń - biel około 100 V. Przy napięciu zatkania ekran jest czarny.
  TEXT  4. Ogniskowanie dziś elektrostatyczne, dawniej magnetyczne (cewka);
  TEXT     odchylanie w kineskopach odbiorników magnetyczne, 90° lub 110°.
  TEXT  5. WN: 15-30 kV; kolorowy około 25 kV, czarno-biały od około 12 kV.
  TEXT     Akwadag to kondensator WN - rozładować przed pracą!
  TEXT  6. 110° zamiast 90°: przy przekątnej 50 cm kineskop krótszy o 7,5 cm.
  TEXT  7. Kolorowe: delta (otwory, kropki), PIL (szczeliny, paski),
  TEXT     z maskownicą szczelinową pionową (jedna wyrzutnia, trzy katody,
  TEXT     szczeliny na całą wysokość, pionowe paski).
  TEXT  8. Pętla rozmagnesowująca i pozystor: zanikający prąd 50 Hz po
  TEXT     włączeniu usuwa kolorowe plamy.
  TEXT  9. Pomiar: żarnik, upływ żarnik-katoda (na gorąco), zwarcia, emisja.
  TEXT 10. Upływ żarnik-katoda: pasy 50 Hz albo jasność bez regulacji.
  END_OF_PAGE
