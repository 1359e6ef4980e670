# RÓŻNICE: how a colour receiver differs from a monochrome one, in four sections:
# style: strict
# what is added and why (with the Polish SECAM-PAL story), the colour signal path at
# overview level, the colour tube's extra needs, and what goes wrong.

section 1
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Czym różni się odbiornik kolorowy od monochromatycznego?~
  TEXT
  TEXT Odbiornik kolorowy ma wszystkie bloki odbiornika monochromatycznego:
  TEXT głowicę w.cz., wzmacniacz p.cz., detektor wizji, tor fonii, separator
  TEXT synchronizacji i układy odchylania. Dochodzą do nich:
  TEXT   - ~tor chrominancji~ i ~dekoder koloru~, które odzyskują informację
  TEXT     o barwie z podnośnej koloru,
  TEXT   - ~matryca~, która z luminancji i sygnałów różnicowych oblicza
  TEXT     sygnały R, G i B dla trzech wyrzutni kineskopu,
  TEXT   - kineskop kolorowy z trzema wyrzutniami, maską i luminoforami
  TEXT     trzech barw, a przy nim układy zbieżności, czystości koloru,
  TEXT     rozmagnesowania i balansu bieli.
  TEXT
  TEXT Telewizja kolorowa jest ~kompatybilna~: odbiornik monochromatyczny
  TEXT pokazuje audycję kolorową jako czarno-białą, a kolorowy pokazuje audycję
  TEXT czarno-białą bez barw. Dlatego sygnał składa się z luminancji Y, takiej
  TEXT jak w telewizji czarno-białej, i dodanej do niej chrominancji C:
  TEXT             Y = 0,299 R + 0,587 G + 0,114 B.
  TEXT Przykład: pole białe, R = G = B = 1, daje Y = 0,299 + 0,587 + 0,114 = 1,
  TEXT a sygnały różnicowe R-Y = 1 - 1 = 0 i B-Y = 0. Biel, szarość i czerń nie
  TEXT niosą więc chrominancji, a odbiornik monochromatyczny z samego Y
  TEXT odtwarza każdą barwę jako szarość o właściwej jasności.
  END_OF_PAGE

page 2
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Kolor w Polsce: najpierw SECAM, potem PAL~
  TEXT
  TEXT Telewizja Polska nadała pierwszą audycję kolorową 16 marca 1971 r.,
  TEXT w systemie SECAM (odmiana III B, jak w krajach OIRT), a od grudnia 1971 r.
  TEXT audycje kolorowe nadawano codziennie. Norma pozostała ta sama: D/K,
  TEXT 625 linii, kanał 8 MHz, fonia 6,5 MHz nad nośną wizji.
  TEXT
  TEXT W połowie lat 90. telewizja przeszła na system PAL: najpierw TVP2,
  TEXT a do 1995 r. wszystkie programy. Odbiornik tylko SECAM pokazywał audycję
  TEXT PAL czarno-biało - dobry przykład kompatybilności. Dlatego w serwisie
  TEXT spotykało się:
  TEXT   - odbiorniki tylko SECAM, do których dokładano ~moduł PAL~,
  TEXT   - odbiorniki ~dwusystemowe~ SECAM/PAL, z dwoma dekoderami albo z jednym
  TEXT     układem scalonym, który sam rozpoznaje system (już w 1992 r. ponad
  TEXT     połowa odbiorników w Polsce była dwusystemowa),
  TEXT   - odbiorniki PAL z Zachodu (norma B/G): obraz był kolorowy, ale ich
  TEXT     tor fonii 5,5 MHz nie odbierał polskiej fonii 6,5 MHz.
  TEXT
  TEXT Od strony kineskopu, zbieżności i matrycy oba systemy są jednakowe;
  TEXT różnią się tylko dekoderem. Szczegóły obu dekoderów podaje temat
  TEXT SYSTEMY SECAM I PAL; ten temat mówi o tym, co mają wspólnego.
  END_OF_PAGE

page 3
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Schemat blokowy odbiornika kolorowego~
  TEXT Prawy przycisk na bloku - opis. Lewy przycisk na torze luminancji, torze
  TEXT chrominancji, dekoderze, matrycy, kineskopie lub zbieżności prowadzi
  TEXT do strony o tym bloku.
  SET_COLOURS 4, 0
  MOVE_PEN 0, 0
  PICTURE RZBLOKK.CGV
  SET_COLOURS 0, 4
  PICTURE RZBLOK.CGV
  SET_VARIABLE 4=4
  SET_VARIABLE 5=5
  SET_VARIABLE 6=6
  SET_VARIABLE 7=6
  SET_VARIABLE 8=7
  SET_VARIABLE 9=9
  # R, G and B from the matrix to the three cathodes
  SET_COLOURS 4, 0
  LINE 600, 94, 632, 94
  LINE 632, 94, 632, 278
  LINE 632, 278, 612, 278
  SET_COLOURS 2, 0
  LINE 600, 102, 626, 102
  LINE 626, 102, 626, 272
  LINE 626, 272, 612, 272
  SET_COLOURS 1, 0
  LINE 600, 110, 620, 110
  LINE 620, 110, 620, 266
  LINE 620, 266, 612, 266
  SET_COLOURS 0, 4
  MOVE_PEN 62, 134
  PLAIN_TEXT GŁOWICA
  MOVE_PEN 185, 134
  PLAIN_TEXT P.CZ.
  MOVE_PEN 283, 134
  PLAIN_TEXT DETEKTOR
  MOVE_PEN 425, 98
  PLAIN_TEXT TOR Y
  MOVE_PEN 181, 244
  PLAIN_TEXT FONIA
  MOVE_PEN 279, 244
  PLAIN_TEXT SEPARATOR
  MOVE_PEN 385, 244
  PLAIN_TEXT ODCHYLANIE
  MOVE_PEN 498, 327
  PLAIN_TEXT KINESKOP
  MOVE_PEN 600, 74
  PLAIN_TEXT RGB
  SET_COLOURS 4, 0
  MOVE_PEN 425, 170
  PLAIN_TEXT TOR C
  MOVE_PEN 527, 98
  PLAIN_TEXT MATRYCA
  MOVE_PEN 527, 170
  PLAIN_TEXT DEKODER
  MOVE_PEN 389, 304
  PLAIN_TEXT ZBIEŻNOŚĆ
  MOVE_PEN 539, 134
  PLAIN_TEXT R-Y
  MOVE_PEN 580, 134
  PLAIN_TEXT B-Y
  MOVE_PEN 24, 70
  PLAIN_TEXT na czerwono: bloki, których odbiornik monochromatyczny nie ma
  SET_COLOURS 0, 4
  MOVE_PEN 24, 352
  TEXT Wspólna część (głowica, p.cz., detektor) jest taka jak w odbiorniku
  TEXT monochromatycznym, ale pasmo p.cz. i toru wizji musi przenieść także
  TEXT podnośną koloru. Za detektorem sygnał dzieli się: tor luminancji
  TEXT prowadzi Y, tor chrominancji - podnośną do dekodera koloru.
  END_OF_PAGE

section 4
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Luminancja Y pasów barwnych~
  TEXT Y = 0,299 R + 0,587 G + 0,114 B: oko widzi zieleń jako najjaśniejszą,
  TEXT a barwę niebieską jako najciemniejszą. Rysunek oblicza Y dla ośmiu
  TEXT pasów barwnych (R, G, B = 0 lub 1); skala: Y = 1 to 180 punktów.
  # the eight bars in their colours
  SET_COLOURS 15, 15
  FILLED_BAR 80, 74, 140, 100
  SET_COLOURS 14, 14
  FILLED_BAR 140, 74, 200, 100
  SET_COLOURS 3, 3
  FILLED_BAR 200, 74, 260, 100
  SET_COLOURS 2, 2
  FILLED_BAR 260, 74, 320, 100
  SET_COLOURS 5, 5
  FILLED_BAR 320, 74, 380, 100
  SET_COLOURS 4, 4
  FILLED_BAR 380, 74, 440, 100
  SET_COLOURS 1, 1
  FILLED_BAR 440, 74, 500, 100
  SET_COLOURS 0, 0
  FILLED_BAR 500, 74, 560, 100
  # axes
  LINE 70, 310, 590, 310
  LINE 70, 115, 70, 310
  LINE 66, 130, 70, 130
  # the staircase: bar i has G = 1 for i < 4, R = 1 for i = 0, 1, 4, 5, B = 1 for even i
  SET_COLOURS 1, 0
  CALC_A 0
  CALC_D 1
  REPEAT 8
    CALC_B (1+(3.5-%A)/ABS(3.5-%A))/2
    CALC_C (1+(1.5-(%A-4+4*%B))/ABS(1.5-(%A-4+4*%B)))/2
    LINE 80+%A*60, 310-180*%D, 80+%A*60, 310-180*(0.299*%C+0.587*%B+0.057*(1+COS(3.14159*%A)))
    CALC_D 0.299*%C+0.587*%B+0.057*(1+COS(3.14159*%A))
    LINE 80+%A*60, 310-180*%D, 140+%A*60, 310-180*%D
    LINE 81+%A*60, 309-180*%D, 139+%A*60, 309-180*%D
    CALC_A %A+1
  END_REPEAT
  SET_COLOURS 0, 4
  MOVE_PEN 40, 126
  PLAIN_TEXT 1
  MOVE_PEN 40, 306
  PLAIN_TEXT 0
  MOVE_PEN 50, 108
  PLAIN_TEXT Y
  MOVE_PEN 102, 116
  PLAIN_TEXT 1
  MOVE_PEN 154, 136
  PLAIN_TEXT 0,886
  MOVE_PEN 214, 170
  PLAIN_TEXT 0,701
  MOVE_PEN 274, 190
  PLAIN_TEXT 0,587
  MOVE_PEN 334, 222
  PLAIN_TEXT 0,413
  MOVE_PEN 394, 242
  PLAIN_TEXT 0,299
  MOVE_PEN 454, 278
  PLAIN_TEXT 0,114
  MOVE_PEN 526, 298
  PLAIN_TEXT 0
  MOVE_PEN 88, 314
  PLAIN_TEXT biały
  MOVE_PEN 202, 314
  PLAIN_TEXT błękitny
  MOVE_PEN 328, 314
  PLAIN_TEXT purpurowy
  MOVE_PEN 446, 314
  PLAIN_TEXT niebieski
  MOVE_PEN 148, 324
  PLAIN_TEXT żółty
  MOVE_PEN 264, 324
  PLAIN_TEXT zielony
  MOVE_PEN 384, 324
  PLAIN_TEXT czerwony
  MOVE_PEN 506, 324
  PLAIN_TEXT czarny
  MOVE_PEN 24, 338
  TEXT Przykład, pas żółty (R = G = 1, B = 0): Y = 0,299 + 0,587 = 0,886.
  TEXT Pas błękitny (G = B = 1): Y = 0,587 + 0,114 = 0,701.
  TEXT Odbiornik monochromatyczny pokaże pasy jako schodki szarości od bieli
  TEXT do czerni. Tor luminancji odbiornika kolorowego jest prawie taki jak tor
  TEXT wizji monochromatycznego; dochodzi ~pułapka~ podnośnej i ~linia opóźniająca~
  TEXT (szczegóły: temat TOR LUMINANCJI).
  END_OF_PAGE

page 5
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Chrominancja C i tor chrominancji~
  TEXT Barwę niesie ~podnośna koloru~ w górnej części pasma wizji. W PAL jej
  TEXT częstotliwość jest związana z częstotliwością linii:
  TEXT     283,75 · 15 625 Hz + 25 Hz = 4 433 618,75 Hz ≈ 4,43 MHz.
  TEXT W PAL amplituda podnośnej określa nasycenie barwy, a faza jej odcień;
  TEXT w SECAM sygnały różnicowe modulują, na przemian co linię, częstotliwość
  TEXT podnośnych 4,25 i 4,40625 MHz. Na polu białym, szarym i czarnym
  TEXT podnośnej nie ma.
  TEXT Linia obrazu: szare pole, pas barwny, ciemniejsze szare pole.
  # the line: grey, a coloured bar (subcarrier on its luminance), darker grey
  LINE 40, 240, 160, 240
  SET_COLOURS 4, 0
  CALC_A 0
  CALC_B 240
  REPEAT 120
    CALC_C 210-SIN(%A*0.8)*30
    LINE 160+%A*2, %B, 162+%A*2, %C
    CALC_B %C
    CALC_A %A+1
  END_REPEAT
  LINE 400, %B, 400, 270
  SET_COLOURS 0, 4
  LINE 400, 270, 600, 270
  MOVE_PEN 60, 226
  PLAIN_TEXT szary
  MOVE_PEN 224, 150
  PLAIN_TEXT pas barwny: podnośna
  MOVE_PEN 224, 160
  PLAIN_TEXT na poziomie Y pasa
  MOVE_PEN 460, 256
  PLAIN_TEXT szary ciemny
  MOVE_PEN 460, 290
  PLAIN_TEXT (nie w skali)
  MOVE_PEN 24, 310
  TEXT ~Tor chrominancji~ zaczyna się ~filtrem pasmowym~, który wydziela
  TEXT podnośną z pasmem sygnałów barwy (około ±1,3 MHz wokół podnośnej),
  TEXT i wzmacnia ją dla dekodera. W PAL wydziela też z tylnego progu ~burst~
  TEXT (10 okresów podnośnej, 2,25 µs); burst synchronizuje generator
  TEXT podnośnej z kwarcem 4,43 MHz. Tor luminancji tłumi tę samą podnośną
  TEXT pułapką, aby nie tworzyła na ekranie drobnej siatki.
  END_OF_PAGE

page 6
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Dekoder koloru i matryca~
  TEXT ~Dekoder koloru~ odzyskuje z podnośnej dwa ~sygnały różnicowe~: R-Y i B-Y.
  TEXT Trzeciego, G-Y, nadajnik nie wysyła, bo matryca oblicza go z dwóch
  TEXT pozostałych (wynika to z równania Y):
  TEXT           G-Y = -0,509 (R-Y) - 0,194 (B-Y).
  TEXT Dodanie Y do każdego sygnału różnicowego daje R, G i B.
  TEXT Przykład, pas żółty: Y = 0,886, R-Y = 1 - 0,886 = 0,114, B-Y = -0,886.
  TEXT   G-Y = -0,509 · 0,114 + 0,194 · 0,886 = -0,058 + 0,172 = 0,114,
  TEXT   więc G = 0,114 + 0,886 = 1, R = 1, B = -0,886 + 0,886 = 0.
  TEXT
  TEXT Dawniej sygnały różnicowe podawano na siatki pierwsze, a sygnał -Y na
  TEXT katody, i kineskop sam był matrycą. Odbiorniki lat 90. mają ~matrycę RGB~
  TEXT w układzie scalonym i trzy ~wzmacniacze końcowe~, które sterują
  TEXT katodami R, G i B sygnałem o amplitudzie około 100 V.
  TEXT Dekoder ma ~wyłącznik koloru~: gdy nie rozpozna sygnału swojego systemu
  TEXT (w PAL burstu) albo sygnał jest za słaby, zatyka tor chrominancji
  TEXT i odbiornik pokazuje obraz czarno-biały bez kolorowego szumu.
  TEXT Odbiornik dwusystemowy ma dekoder SECAM i PAL; matryca jest jedna.
  TEXT Rysunek: matryca i sumatory (prawy przycisk na części - opis).
  MOVE_PEN 0, 0
  PICTURE RZMATR.CGV
  MOVE_PEN 36, 306
  PLAIN_TEXT Y
  MOVE_PEN 28, 326
  PLAIN_TEXT R-Y
  MOVE_PEN 28, 406
  PLAIN_TEXT B-Y
  MOVE_PEN 346, 358
  PLAIN_TEXT G-Y
  MOVE_PEN 236, 366
  PLAIN_TEXT MATRYCA G-Y
  SET_COLOURS 4, 0
  LINE 438, 330, 480, 330
  SET_COLOURS 2, 0
  LINE 438, 370, 480, 370
  SET_COLOURS 1, 0
  LINE 438, 410, 480, 410
  SET_COLOURS 4, 0
  MOVE_PEN 486, 326
  PLAIN_TEXT R
  SET_COLOURS 2, 0
  MOVE_PEN 486, 366
  PLAIN_TEXT G
  SET_COLOURS 1, 0
  MOVE_PEN 486, 406
  PLAIN_TEXT B
  SET_COLOURS 0, 4
  MOVE_PEN 504, 358
  PLAIN_TEXT do wzmacniaczy
  MOVE_PEN 504, 370
  PLAIN_TEXT końcowych
  END_OF_PAGE

section 7
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Kineskop monochromatyczny i kolorowy~ (nie w skali)
  TEXT Prawy przycisk na części rysunku - opis.
  SET_COLOURS 15, 15
  FILLED_BAR 41, 231, 199, 329
  SET_COLOURS 0, 4
  MOVE_PEN 0, 0
  PICTURE RZPOROWN.CGV
  # the three beams
  SET_COLOURS 4, 0
  LINE 465, 141, 334, 153
  SET_COLOURS 2, 0
  LINE 465, 150, 334, 150
  SET_COLOURS 1, 0
  LINE 465, 159, 334, 147
  # the triads: red at the top, green at the right, blue at the left
  CALC_A 0
  REPEAT 4
    SET_COLOURS 4, 4
    FILLED_ELLIPSE 340+%A*40, 252, 6, 6
    FILLED_ELLIPSE 340+%A*40, 294, 6, 6
    SET_COLOURS 2, 2
    FILLED_ELLIPSE 347+%A*40, 264, 6, 6
    FILLED_ELLIPSE 347+%A*40, 306, 6, 6
    SET_COLOURS 1, 1
    FILLED_ELLIPSE 333+%A*40, 264, 6, 6
    FILLED_ELLIPSE 333+%A*40, 306, 6, 6
    CALC_A %A+1
  END_REPEAT
  SET_COLOURS 0, 4
  MOVE_PEN 56, 70
  TEXT monochromatyczny
  MOVE_PEN 380, 70
  TEXT kolorowy
  MOVE_PEN 14, 88
  PLAIN_TEXT ekran
  MOVE_PEN 130, 174
  PLAIN_TEXT wyrzutnia
  MOVE_PEN 294, 88
  PLAIN_TEXT ekran
  MOVE_PEN 346, 98
  PLAIN_TEXT maska
  MOVE_PEN 410, 174
  PLAIN_TEXT 3 wyrzutnie R, G, B
  MOVE_PEN 40, 214
  PLAIN_TEXT ekran w powiększeniu
  MOVE_PEN 320, 214
  PLAIN_TEXT ekran w powiększeniu
  MOVE_PEN 40, 336
  PLAIN_TEXT biały luminofor
  MOVE_PEN 320, 336
  PLAIN_TEXT triady luminoforów R, G, B
  MOVE_PEN 24, 354
  TEXT Kineskop monochromatyczny ma jedną wyrzutnię i ekran pokryty jednolitą
  TEXT warstwą białego ~luminoforu~. Kolorowy ma trzy wyrzutnie, a na ekranie
  TEXT triady lub paski luminoforów trzech barw; ~maska~ przed ekranem sprawia,
  TEXT że strumień każdej wyrzutni trafia tylko w luminofor swojej barwy.
  TEXT Kineskop PIL ma zamiast triad pionowe paski i maskę ze szczelinami.
  END_OF_PAGE

page 8
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Czego więcej potrzebuje kineskop kolorowy~
  TEXT
  TEXT                          monochromatyczny       kolorowy
  TEXT Wysokie napięcie anody   niższe, od ≈12 kV      ≈25 kV (20-27 kV)
  TEXT Wyrzutnie                jedna                  trzy: R, G i B
  TEXT Ekran                    biały luminofor        triady lub paski R, G, B
  TEXT Kąt odchylania           90° lub 110°           90° lub 110°
  TEXT Zbieżność, czystość      nie dotyczy            trzeba ustawić
  TEXT Rozmagnesowanie          nie dotyczy            pętla i pozystor
  TEXT Balans bieli             nie dotyczy            trzeba ustawić
  TEXT
  TEXT ~Wysokie napięcie~ daje w obu odbiornikach stopień końcowy linii:
  TEXT ~transformator diodowo-dzielony~ (do około 27 kV) albo transformator
  TEXT linii i ~powielacz napięcia~. Wewnętrzna i zewnętrzna warstwa grafitu
  TEXT kineskopu tworzą kondensator, który utrzymuje ładunek także po wyłączeniu:
  TEXT przed wyjęciem kineskopu trzeba go rozładować.
  TEXT
  TEXT Każda z trzech wyrzutni ma własną katodę, sterowaną sygnałem swojej
  TEXT barwy, i siatkę drugą (G2, typowo 200-700 V). Kineskop monochromatyczny
  TEXT potrzebuje jednego ustawienia jasności, kolorowy trzech, zgodnych
  TEXT ze sobą: to jest balans bieli (strona 11).
  END_OF_PAGE

page 9
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Zbieżność~ i ~czystość koloru~
  TEXT Trzy strumienie muszą trafiać w ten sam punkt ekranu. Przy złej zbieżności
  TEXT biała kratka rozpada się na czerwoną, zieloną i niebieską:
  SET_COLOURS 0, 0
  FILLED_BAR 50, 70, 210, 190
  FILLED_BAR 380, 70, 540, 190
  SET_COLOURS 4, 0
  MOVE_PEN 66, 82
  PICTURE RZKRATA.CGV
  SET_COLOURS 10, 0
  MOVE_PEN 72, 86
  PICTURE RZKRATA.CGV
  SET_COLOURS 9, 0
  MOVE_PEN 75, 79
  PICTURE RZKRATA.CGV
  SET_COLOURS 15, 0
  MOVE_PEN 400, 85
  PICTURE RZKRATA.CGV
  SET_COLOURS 0, 4
  MOVE_PEN 66, 194
  TEXT zła zbieżność
  MOVE_PEN 396, 194
  TEXT dobra zbieżność
  MOVE_PEN 24, 214
  TEXT ~Zbieżność statyczna~ (środek ekranu) ustawia się magnesami na szyjce,
  TEXT ~zbieżność dynamiczna~ (brzegi) prądami korekcyjnymi z układów odchylania.
  TEXT Kineskop delta ma kilkanaście takich regulacji; kineskop PIL z cewką
  TEXT samozbieżną potrzebuje tylko niewielkiej korekcji statycznej.
  TEXT
  TEXT ~Czystość koloru~: każdy strumień trafia tylko w luminofor swojej barwy.
  TEXT Psuje ją pole magnetyczne (Ziemi, głośnika, magnesu przy ekranie), które
  TEXT magnesuje maskę; namagnesowana maska odchyla strumienie i na ekranie
  TEXT pojawiają się barwne plamy. Czystość ustawia się magnesami czystości
  TEXT na szyjce, a maskę rozmagnesowuje ~pętla rozmagnesowująca~ (następna
  TEXT strona).
  TEXT Zbieżność i czystość sprawdza się na obrazie kratki i na czerwonym polu.
  END_OF_PAGE

page 10
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Typowy układ rozmagnesowania~ odbiornika kolorowego lat 90.
  TEXT Prawy przycisk na elemencie - opis.
  MOVE_PEN 0, 0
  PICTURE RZROZM.CGV
  MOVE_PEN 6, 126
  PLAIN_TEXT sieć 220 V
  MOVE_PEN 14, 138
  PLAIN_TEXT 50 Hz
  MOVE_PEN 98, 50
  PLAIN_TEXT W1
  MOVE_PEN 172, 62
  PLAIN_TEXT B1
  MOVE_PEN 284, 100
  PLAIN_TEXT R1 pozystor
  MOVE_PEN 284, 112
  PLAIN_TEXT (PTC)
  MOVE_PEN 300, 160
  PLAIN_TEXT L1 pętla
  MOVE_PEN 428, 136
  PLAIN_TEXT PK1
  MOVE_PEN 518, 123
  TEXT ZASILACZ
  # PK1: the decaying 50 Hz current of the coil after switching on (time compressed)
  LINE 80, 270, 600, 270
  LINE 80, 222, 80, 318
  SET_COLOURS 4, 0
  CALC_A 0
  CALC_B 270
  REPEAT 250
    CALC_A %A+1
    CALC_C 270-44*EXP(-%A*0.018)*SIN(%A*0.6283)
    LINE 78+%A*2, %B, 80+%A*2, %C
    CALC_B %C
  END_REPEAT
  SET_COLOURS 0, 4
  MOVE_PEN 604, 266
  PLAIN_TEXT t
  MOVE_PEN 4, 218
  PLAIN_TEXT PK1: prąd
  MOVE_PEN 8, 230
  PLAIN_TEXT pętli
  MOVE_PEN 340, 228
  PLAIN_TEXT okres 20 ms; czas zaniku nie w skali
  MOVE_PEN 24, 326
  TEXT Po włączeniu zimny ~pozystor~ przepuszcza duży prąd przemienny 50 Hz;
  TEXT prąd grzeje go, opór rośnie i prąd pętli maleje prawie do zera:
  TEXT zanikające pole rozmagnesowuje maskę. Pozystor musi ostygnąć: drugie
  TEXT włączenie zaraz po pierwszym nie rozmagnesuje maski. Plamy, które nie
  TEXT znikają po włączeniu zimnego odbiornika, oznaczają przerwę w pętli lub
  TEXT pozystorze. Pomiar w PK1: oscyloskop na rezystorze około 1 Ω w obwodzie
  TEXT pętli, tylko przez ~transformator separujący~ (układ połączony z siecią).
  END_OF_PAGE

page 11
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Balans bieli~ i jego ustawianie
  TEXT Trzy wyrzutnie mają różne ~napięcia zatkania~, a luminofory różną
  TEXT wydajność. Szare pole jest szare, bez zabarwienia, tylko wtedy, gdy prądy
  TEXT trzech strumieni są ze sobą w stałym stosunku w całym zakresie jasności:
  TEXT od czerni do bieli. Ustawia się to w trzech krokach.
  TEXT
  SET_COLOURS 0, 1
  TEXT ~1. Balans w czerni~ (napięcia stałe katod, regulatory zatkania):
  TEXT    odbiornik nagrzany, sygnał czarno-biały (skala szarości), kontrast
  TEXT    i nasycenie najmniejsze. Każdą wyrzutnię ustawia się tak, by zaczęła
  TEXT    świecić przy tej samej jasności; ciemne szarości bez zabarwienia.
  TEXT ~2. Balans w bieli~ (wzmocnienie wzmacniaczy końcowych R i B):
  TEXT    obraz jasny, biały. Zielony tor jest wzorcem; wzmocnienie czerwonego
  TEXT    i niebieskiego ustawia się tak, by biel nie była różowa ani niebieska.
  TEXT ~3. Powtórzenie~ obu kroków, bo wpływają na siebie.
  SET_COLOURS 0, 4
  TEXT
  TEXT Kontrola: przy zmianie jasności i kontrastu skala szarości nie może
  TEXT zmieniać barwy. Obraz zabarwiony tylko w ciemnych partiach to zły
  TEXT balans w czerni; tylko w jasnych - zły balans w bieli. Wymiana
  TEXT kineskopu lub wzmacniacza końcowego wymaga nowego balansu bieli.
  END_OF_PAGE

section 12
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 16, 10
  TEXT ~Tabela usterek: objaw - blok - co zmierzyć~
  SET_COLOURS 1, 4
  MOVE_PEN 16, 34
  TEXT Objaw                     Blok                   Co zmierzyć
  SET_COLOURS 8, 4
  LINE 16, 49, 624, 49
  SET_COLOURS 0, 4
  MOVE_PEN 16, 52
  TEXT obraz czarno-biały przy   tor chrominancji,      podnośną za filtrem,
  TEXT audycji kolorowej         dekoder koloru         kwarc 4,43 MHz, system
  SET_COLOURS 8, 4
  LINE 16, 81, 624, 81
  SET_COLOURS 0, 4
  MOVE_PEN 16, 84
  TEXT kolorowy szum na obrazie  wyłącznik koloru       napięcie wyłącznika
  TEXT czarno-białym                                    koloru
  SET_COLOURS 8, 4
  LINE 16, 113, 624, 113
  SET_COLOURS 0, 4
  MOVE_PEN 16, 116
  TEXT cały obraz zabarwiony     wzmacniacze końcowe,   napięcia stałe trzech
  TEXT                           balans bieli           katod
  SET_COLOURS 8, 4
  LINE 16, 145, 624, 145
  SET_COLOURS 0, 4
  MOVE_PEN 16, 148
  TEXT brak jednej barwy         wzmacniacz końcowy     sygnał na katodzie
  TEXT                           R, G lub B, kineskop   tej barwy
  SET_COLOURS 8, 4
  LINE 16, 177, 624, 177
  SET_COLOURS 0, 4
  MOVE_PEN 16, 180
  TEXT kolorowe obwódki          zbieżność              obraz kratki
  TEXT przy krawędziach
  SET_COLOURS 8, 4
  LINE 16, 209, 624, 209
  SET_COLOURS 0, 4
  MOVE_PEN 16, 212
  TEXT barwne plamy w rogach     czystość,              pozystor, pętla,
  TEXT                           rozmagnesowanie        prąd w PK1
  SET_COLOURS 8, 4
  LINE 16, 241, 624, 241
  SET_COLOURS 0, 4
  MOVE_PEN 16, 244
  TEXT barwy przesunięte         linia opóźniająca      sygnał Y przed linią
  TEXT względem konturów         toru luminancji        i za nią
  SET_COLOURS 8, 4
  LINE 16, 273, 624, 273
  SET_COLOURS 0, 4
  MOVE_PEN 16, 276
  TEXT drobna siatka na          rozstrojona pułapka    sygnał Y za pułapką
  TEXT barwnych polach           podnośnej w torze Y
  SET_COLOURS 8, 4
  LINE 16, 305, 624, 305
  SET_COLOURS 0, 4
  MOVE_PEN 16, 308
  TEXT ciemny ekran, fonia jest  stopień końcowy linii  wysokie napięcie
  TEXT                                                  (około 25 kV)
  SET_COLOURS 8, 4
  LINE 16, 337, 624, 337
  SET_COLOURS 0, 4
  MOVE_PEN 16, 346
  TEXT Gdy obraz czarno-biały jest dobry, szukaj w blokach, które ma tylko
  TEXT odbiornik kolorowy; gdy i on jest zły - we wspólnej części.
  END_OF_PAGE

page 13
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Zapamiętaj~
  TEXT
  TEXT 1. Odbiornik kolorowy = odbiornik monochromatyczny + tor chrominancji,
  TEXT    dekoder koloru, matryca, kineskop kolorowy z jego układami.
  TEXT 2. Y = 0,299 R + 0,587 G + 0,114 B; dla bieli Y = 1, R-Y = B-Y = 0.
  TEXT    Dzięki temu telewizja kolorowa jest kompatybilna.
  TEXT 3. Barwę niesie podnośna: PAL 4,43 MHz (amplituda i faza), SECAM
  TEXT    4,25 i 4,40625 MHz (modulacja częstotliwości).
  TEXT 4. Matryca: G-Y = -0,509 (R-Y) - 0,194 (B-Y); (X-Y) + Y = X.
  TEXT 5. Polska: SECAM od 1971 r., PAL od połowy lat 90. (wszystkie
  TEXT    programy do 1995 r.); odbiorniki dwusystemowe i moduły PAL.
  TEXT 6. Kineskop kolorowy: trzy wyrzutnie, maska, triady lub paski,
  TEXT    wysokie napięcie około 25 kV (monochromatyczny niższe).
  TEXT 7. Zbieżność: trzy strumienie w jednym punkcie; czystość: każdy
  TEXT    strumień na swoim luminoforze; pętla z pozystorem rozmagnesowuje
  TEXT    maskę po włączeniu.
  TEXT 8. Balans bieli: najpierw w czerni (zatkanie), potem w bieli
  TEXT    (wzmocnienie R i B), i powtórzyć.
  TEXT 9. Brak koloru przy dobrym obrazie czarno-białym: tor chrominancji,
  TEXT    dekoder, wyłącznik koloru albo nadawany inny system.
  END_OF_PAGE
