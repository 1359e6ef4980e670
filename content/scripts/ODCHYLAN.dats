# ODCHYLANIE: field and line deflection, the driver and line output stage, linearity,
# style: strict
# the E-W correction, the line transformer and the EHT, the field output IC,
# measurements and faults.

section 1
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Odchylanie~ strumienia elektronów - po co?
  TEXT Obraz powstaje linia po linii: strumień z wyrzutni kineskopu przebiega
  TEXT ekran 625 razy w ciągu 1/25 s, w dwóch półobrazach po 312,5 linii. Prowadzą
  TEXT go pola magnetyczne ~cewek odchylających~ na szyjce. Prąd w cewkach ma
  TEXT kształt piły: rośnie liniowo, gdy strumień biegnie przez ekran
  TEXT (~ruch roboczy~), potem szybko wraca (powrót; strumień jest wtedy
  TEXT wygaszony).
  TEXT
  TEXT  odchylanie poziome: 15 625 Hz, okres 64 µs = ruch 52 µs + powrót ≈12 µs
  TEXT  odchylanie pionowe: 50 Hz, okres 20 ms, powrót w wygaszaniu pola
  TEXT
  TEXT Przykład: 625 linii · 25 obrazów = 15 625 linii na sekundę, więc jedna
  TEXT linia trwa 1 s / 15 625 = 64 µs. Z tego 12 µs zajmuje wygaszanie linii:
  TEXT w tym czasie strumień musi wrócić z prawego brzegu na lewy.
  # the line sawtooth current: 52 us trace, 12 us flyback, 1 us = 2 px
  LINE 40, 340, 620, 340
  SET_COLOURS 4, 0
  CALC_A 0
  REPEAT 4
    LINE 50+%A*128, 390, 154+%A*128, 290
    LINE 154+%A*128, 290, 178+%A*128, 390
    CALC_A %A+1
  END_REPEAT
  SET_COLOURS 0, 4
  MOVE_PEN 52, 270
  PLAIN_TEXT ruch roboczy 52 µs
  MOVE_PEN 150, 398
  PLAIN_TEXT powrót 12 µs
  MOVE_PEN 470, 256
  PLAIN_TEXT prąd cewek linii
  MOVE_PEN 590, 346
  PLAIN_TEXT t
  MOVE_PEN 300, 412
  PLAIN_TEXT oś czasu w skali: 1 µs = 2 punkty
  END_OF_PAGE

page 2
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Cewki odchylające~ na szyjce kineskopu
  TEXT Cewki poziome (siodłowe) leżą wewnątrz, nad i pod strumieniem: ich pole
  TEXT jest pionowe i odchyla strumień w poziomie. Cewki pionowe nawinięte są
  TEXT na rdzeń ferrytowy z boków. Kąt odchylania wynosi 90° albo 110° - im
  TEXT większy, tym krótszy kineskop, ale tym większej mocy wymaga odchylanie.
  TEXT Cewki linii mają mało zwojów (prąd odwraca się w ≈12 µs), cewki pola dużo.
  # a cross-section of the neck: the beam, the saddle coils and the ferrite ring
  CIRCLE 320, 270, 40
  CIRCLE 320, 270, 110
  CIRCLE 320, 270, 140
  SET_COLOURS 4, 0
  FILLED_ELLIPSE 320, 205, 55, 14
  FILLED_ELLIPSE 320, 335, 55, 14
  SET_COLOURS 1, 0
  FILLED_ELLIPSE 195, 270, 16, 40
  FILLED_ELLIPSE 445, 270, 16, 40
  SET_COLOURS 0, 4
  CIRCLE 320, 270, 4
  LINE 320, 140, 320, 396
  LINE 316, 148, 320, 140
  LINE 324, 148, 320, 140
  MOVE_PEN 480, 180
  PLAIN_TEXT czerwone:
  MOVE_PEN 480, 194
  PLAIN_TEXT cewki poziome
  MOVE_PEN 480, 208
  PLAIN_TEXT (siodłowe)
  MOVE_PEN 480, 318
  PLAIN_TEXT niebieskie:
  MOVE_PEN 480, 332
  PLAIN_TEXT cewki pionowe
  MOVE_PEN 480, 346
  PLAIN_TEXT (na rdzeniu)
  MOVE_PEN 330, 140
  PLAIN_TEXT pole B cewek poziomych
  MOVE_PEN 24, 150
  PLAIN_TEXT strumień
  LINE 90, 157, 316, 266
  MOVE_PEN 24, 333
  PLAIN_TEXT rdzeń ferrytowy
  LINE 148, 340, 214, 340
  MOVE_PEN 480, 380
  PLAIN_TEXT Przekrój szyjki
  MOVE_PEN 480, 394
  PLAIN_TEXT z cewkami,
  MOVE_PEN 480, 408
  PLAIN_TEXT nie w skali.
  END_OF_PAGE

section 3
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Blok odchylania~ odbiornika kolorowego
  TEXT Generator linii (zsynchronizowany pętlą PLL) daje przebieg prostokątny
  TEXT 15 625 Hz. ~Stopień sterujący~ wzmacnia go do mocy, jakiej potrzebuje baza
  TEXT ~tranzystora linii~. Stopień końcowy linii wytwarza piłę prądu w cewkach
  TEXT poziomych i impulsy dla transformatora linii, który daje wysokie napięcie
  TEXT i napięcia zasilania innych bloków. Generator pola i scalony wzmacniacz
  TEXT pola dają piłę 50 Hz; z niej powstaje parabola dla modulatora E-W.
  MOVE_PEN 0, 30
  PICTURE ODCBLOK.CGV
  SET_VARIABLE 2=4
  SET_VARIABLE 3=5
  SET_VARIABLE 4=2
  SET_VARIABLE 5=11
  SET_VARIABLE 6=11
  SET_VARIABLE 7=10
  SET_VARIABLE 8=12
  SET_VARIABLE 9=13
  SET_VARIABLE 10=2
  # block labels (the picture is drawn 30 px lower)
  MOVE_PEN 284, 144
  PLAIN_TEXT Transformator
  MOVE_PEN 284, 158
  PLAIN_TEXT linii
  MOVE_PEN 444, 144
  PLAIN_TEXT WN, ostrość, g2,
  MOVE_PEN 444, 158
  PLAIN_TEXT zasilania
  MOVE_PEN 24, 214
  PLAIN_TEXT Generator
  MOVE_PEN 24, 228
  PLAIN_TEXT linii (PLL)
  MOVE_PEN 154, 214
  PLAIN_TEXT Stopień
  MOVE_PEN 154, 228
  PLAIN_TEXT sterujący
  MOVE_PEN 284, 214
  PLAIN_TEXT Stopień
  MOVE_PEN 284, 228
  PLAIN_TEXT końcowy linii
  MOVE_PEN 444, 214
  PLAIN_TEXT Cewki
  MOVE_PEN 444, 228
  PLAIN_TEXT poziome
  MOVE_PEN 284, 284
  PLAIN_TEXT Modulator E-W
  MOVE_PEN 284, 298
  PLAIN_TEXT (korekcja)
  MOVE_PEN 24, 354
  PLAIN_TEXT Generator
  MOVE_PEN 24, 368
  PLAIN_TEXT pola
  MOVE_PEN 154, 354
  PLAIN_TEXT Wzmacniacz
  MOVE_PEN 154, 368
  PLAIN_TEXT pola
  MOVE_PEN 444, 354
  PLAIN_TEXT Cewki
  MOVE_PEN 444, 368
  PLAIN_TEXT pionowe
  MOVE_PEN 84, 284
  PLAIN_TEXT parabola 50 Hz
  MOVE_PEN 24, 400
  TEXT Prawy przycisk: opis bloku. Lewy przycisk na bloku (oprócz generatora
  TEXT linii, omówionego w lekcji o synchronizacji) prowadzi do strony o nim.
  END_OF_PAGE

page 4
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Stopień sterujący~ i ~transformator sterujący~
  TEXT Nasycony tranzystor linii przewodzi prąd cewek aż do jego szczytu na
  TEXT końcu ruchu, więc potrzebuje dużego prądu bazy - więcej, niż da
  TEXT generator. Tranzystor sterujący T1 pracuje jako klucz na uzwojeniu
  TEXT pierwotnym transformatora sterującego; wtórne ma mało zwojów: daje małe
  TEXT napięcie i duży prąd.
  MOVE_PEN 0, 0
  PICTURE ODCSTER.CGV
  MOVE_PEN 136, 112
  PLAIN_TEXT +U
  MOVE_PEN 16, 240
  PLAIN_TEXT z VCO
  MOVE_PEN 30, 170
  PLAIN_TEXT RC
  MOVE_PEN 132, 270
  PLAIN_TEXT T1
  MOVE_PEN 124, 206
  PLAIN_TEXT TS
  MOVE_PEN 256, 236
  PLAIN_TEXT T linii
  MOVE_PEN 244, 104
  PLAIN_TEXT do transformatora
  MOVE_PEN 244, 118
  PLAIN_TEXT linii
  MOVE_PEN 410, 112
  PLAIN_TEXT kolektor T1
  MOVE_PEN 410, 180
  PLAIN_TEXT baza tranzystora linii (PK1)
  MOVE_PEN 410, 250
  PLAIN_TEXT kolektor T linii (PK2)
  MOVE_PEN 436, 334
  PLAIN_TEXT 64 µs
  MOVE_PEN 520, 334
  PLAIN_TEXT nie w skali
  MOVE_PEN 24, 350
  TEXT Sterowanie jest przeciwfazowe: gdy T1 przewodzi, tranzystor linii jest
  TEXT zatkany, a transformator TS gromadzi energię; gdy T1 się zatyka, ta
  TEXT energia daje prąd bazy tranzystora linii do końca ruchu roboczego.
  TEXT Przy przełączeniu baza dostaje impuls ujemny, który szybko usuwa z niej
  TEXT ładunek: tranzystor zatyka się szybko i mniej się grzeje.
  END_OF_PAGE

page 5
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Stopień końcowy linii~ - typowy układ odbiornika z lat 90.
  TEXT Schemat uproszczony, napięcia typowe. PK1-PK3 to punkty kontrolne; ich
  TEXT przebiegi są na stronie poprzedniej i następnej oraz w rozdziale
  TEXT o pomiarach.
  MOVE_PEN 0, 0
  PICTURE ODCSTOP.CGV
  SET_VARIABLE 1=6
  SET_VARIABLE 2=6
  SET_VARIABLE 3=7
  SET_VARIABLE 4=2
  SET_VARIABLE 5=8
  SET_VARIABLE 6=8
  SET_VARIABLE 7=11
  SET_VARIABLE 8=11
  SET_VARIABLE 9=11
  MOVE_PEN 104, 96
  PLAIN_TEXT +U (typowo 130 V)
  MOVE_PEN 186, 140
  PLAIN_TEXT transformator
  MOVE_PEN 186, 154
  PLAIN_TEXT linii
  MOVE_PEN 360, 98
  PLAIN_TEXT dioda WN
  MOVE_PEN 486, 110
  PLAIN_TEXT anoda, PK3
  MOVE_PEN 486, 124
  PLAIN_TEXT WN ≈25 kV
  MOVE_PEN 268, 203
  PLAIN_TEXT PK2
  MOVE_PEN 92, 318
  PLAIN_TEXT PK1
  MOVE_PEN 10, 258
  PLAIN_TEXT z transformatora
  MOVE_PEN 10, 272
  PLAIN_TEXT sterującego
  MOVE_PEN 176, 296
  PLAIN_TEXT T
  MOVE_PEN 242, 282
  PLAIN_TEXT D
  MOVE_PEN 314, 282
  PLAIN_TEXT Cp
  MOVE_PEN 434, 254
  PLAIN_TEXT Lo
  MOVE_PEN 442, 290
  PLAIN_TEXT Ll
  MOVE_PEN 436, 325
  PLAIN_TEXT Cs
  MOVE_PEN 24, 366
  TEXT T - tranzystor linii, D - dioda tłumiąca, Cp - kondensator powrotu,
  TEXT Lo - cewki poziome, Ll - cewka liniowości, Cs - kondensator S.
  TEXT W ruchu roboczym na cewkach leży stałe napięcie U: prąd rośnie liniowo,
  TEXT di/dt = U/L. Prawy przycisk: opis elementu; lewy: strona o nim.
  END_OF_PAGE

page 6
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Trzy fazy piły prądu linii~
  TEXT  1. Przewodzi ~dioda tłumiąca~ (lewa połowa ekranu, 52 µs / 2 = 26 µs):
  TEXT     prąd cewek płynie w kierunku ujemnym i liniowo zanika do zera;
  TEXT     energia cewek wraca do zasilania.
  TEXT  2. Przewodzi nasycony tranzystor linii (prawa połowa, ≈26 µs): na cewkach
  TEXT     napięcie U, prąd rośnie liniowo do szczytu. Bazę włącza się już
  TEXT     w fazie 1, by tranzystor był gotów, gdy prąd zmieni kierunek.
  TEXT  3. Tranzystor zatkany: cewki z ~kondensatorem powrotu~ tworzą obwód
  TEXT     rezonansowy. Pół okresu drgań (≈12 µs) odwraca prąd, a na kolektorze
  TEXT     powstaje ~impuls powrotu~ około 1000 V. Potem znów przewodzi dioda.
  SET_COLOURS 4, 0
  MOVE_PEN 0, 0
  PICTURE ODCPRZEB.CGV
  SET_COLOURS 0, 4
  MOVE_PEN 48, 170
  PLAIN_TEXT prąd cewek
  MOVE_PEN 48, 184
  PLAIN_TEXT (oś pozioma: zero)
  MOVE_PEN 308, 300
  PLAIN_TEXT impuls około 1000 V
  MOVE_PEN 48, 344
  PLAIN_TEXT napięcie kolektora (PK2)
  MOVE_PEN 256, 186
  PLAIN_TEXT powrót
  MOVE_PEN 88, 416
  PLAIN_TEXT 1
  MOVE_PEN 192, 416
  PLAIN_TEXT 2
  MOVE_PEN 268, 416
  PLAIN_TEXT 3
  MOVE_PEN 344, 416
  PLAIN_TEXT 1
  MOVE_PEN 448, 416
  PLAIN_TEXT 2
  MOVE_PEN 512, 416
  PLAIN_TEXT 1 µs = 4 punkty
  END_OF_PAGE

page 7
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Impuls powrotu~ - przykład obliczenia
  TEXT Powrót to pół okresu drgań cewek z kondensatorem powrotu: pół okresu
  TEXT 12 µs to okres 24 µs, czyli drgania o częstotliwości 1/24 µs ≈ 41,7 kHz.
  TEXT Na uzwojeniu transformatora linii nie może się utrzymać składowa stała
  TEXT (prąd rósłby bez końca), więc średnie napięcie kolektora w ciągu linii
  TEXT równa się U. Przez 52 µs kolektor ma około 0 V, więc cała powierzchnia
  TEXT pod przebiegiem leży w impulsie - połówce sinusoidy (szczyt Up, czas Tp):
  TEXT        Up · (2/π) · Tp = U · 64 µs,  Up = U · π · 64 / (2 · 12) ≈ 8,4 · U.
  TEXT Przy typowym U = 130 V daje to ≈1100 V: impuls rzędu 1000 V.
  TEXT Gdy kondensator powrotu straci połowę pojemności, powrót skróci się
  TEXT √2 ≈ 1,41 raza: 12 / 1,41 ≈ 8,5 µs, a impuls wzrośnie do ≈11,8 · U
  TEXT ≈ 1540 V, a wraz z nim WN. Zadziała zabezpieczenie albo przebije się
  TEXT tranzystor. Oba impulsy mają tę samą powierzchnię: U · 64 µs.
  # the two pulses, computed: 1 us = 8 px, 1 U = 12 px, zero at y 410
  LINE 80, 410, 620, 410
  CALC_A 0
  REPEAT 52
    LINE 100+%A*10, 398, 105+%A*10, 398
    CALC_A %A+1
  END_REPEAT
  SET_COLOURS 1, 4
  CALC_A 0
  CALC_B 410
  REPEAT 24
    CALC_A %A+1
    CALC_C 410-8.38*12*SIN(3.14159*%A/24)
    LINE 100+(%A-1)*4, %B, 100+%A*4, %C
    CALC_B %C
  END_REPEAT
  SET_COLOURS 4, 0
  CALC_A 0
  CALC_B 410
  REPEAT 17
    CALC_A %A+1
    CALC_C 410-11.84*12*SIN(3.14159*%A/17)
    LINE 100+(%A-1)*4, %B, 100+%A*4, %C
    CALC_B %C
  END_REPEAT
  SET_COLOURS 0, 4
  MOVE_PEN 220, 270
  PLAIN_TEXT czerwony: Cp/2, 8,5 µs, ≈11,8·U
  MOVE_PEN 220, 302
  PLAIN_TEXT niebieski: Cp, 12 µs, ≈8,4·U
  MOVE_PEN 300, 380
  PLAIN_TEXT średnia w ciągu linii = U
  MOVE_PEN 24, 404
  PLAIN_TEXT 0 V
  MOVE_PEN 460, 414
  PLAIN_TEXT 1 µs = 8 punktów
  END_OF_PAGE

page 8
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Liniowość~ odchylania poziomego
  TEXT Ekran jest prawie płaski, a strumień obraca się wokół środka odchylania:
  TEXT plamka przesuwa się o D razy tangens kąta odchylenia (D - odległość do
  TEXT ekranu). Przy kącie 110° do rogu ekranu strumień odchyla się o 55°; ta
  TEXT sama zmiana kąta przesuwa tam plamkę 1/(cos 55° · cos 55°) ≈ 3 razy dalej
  TEXT niż w środku. Przy pile liniowej brzegi obrazu byłyby więc rozciągnięte.
  TEXT ~Kondensator S~ w szeregu z cewkami ładuje się prądem piły: napięcie na
  TEXT cewkach jest największe w środku linii, a mniejsze na jej początku
  TEXT i końcu, więc piła zaokrągla się w literę S (linia czerwona).
  TEXT ~Cewka liniowości~ z magnesem usuwa różnicę między lewą a prawą stroną
  TEXT obrazu, którą wprowadza rezystancja cewek, tranzystora i diody.
  LINE 100, 310, 540, 310
  LINE 320, 190, 320, 420
  LINE 100, 410, 540, 210
  SET_COLOURS 4, 0
  CALC_A 0
  CALC_B 310+100
  REPEAT 44
    CALC_A %A+1
    CALC_C 310-100*SIN((%A-22)/22)/SIN(1)
    LINE 100+(%A-1)*10, %B, 100+%A*10, %C
    CALC_B %C
  END_REPEAT
  SET_COLOURS 0, 4
  MOVE_PEN 330, 186
  PLAIN_TEXT prąd cewek
  MOVE_PEN 500, 316
  PLAIN_TEXT czas
  MOVE_PEN 380, 370
  PLAIN_TEXT czarna: piła liniowa
  MOVE_PEN 380, 384
  PLAIN_TEXT czerwona: z kondensatorem S
  MOVE_PEN 380, 398
  PLAIN_TEXT (nie w skali)
  END_OF_PAGE

page 9
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Zniekształcenie poduszkowe~ i ~korekcja E-W~
  TEXT To samo zjawisko działa w obu kierunkach naraz: w rogach ekranu oba
  TEXT odchylenia są największe i rogi rastra uciekają na zewnątrz. Prostokąt
  TEXT ma kształt poduszki: boki są wklęsłe. Kondensator S tego nie usunie, bo
  TEXT działa tak samo w każdej linii. Linie w połowie wysokości ekranu muszą
  TEXT być szersze niż u góry i u dołu: amplitudę prądu linii trzeba zmieniać
  TEXT w rytmie pola, według paraboli 50 Hz (E-W: wschód-zachód, czyli boki).
  TEXT Parabolę daje całkowanie piły pola: całka z funkcji liniowej czasu
  TEXT jest kwadratowa.
  # the raster: an ideal rectangle (black) and the pincushion (red), computed:
  # x = 170 + 100 u (1 + 0,15 v v), y = 315 + 75 v (1 + 0,15 u u), u, v from -1 to 1
  RECTANGLE 70, 240, 270, 390
  SET_COLOURS 4, 0
  CALC_A 0
  REPEAT 20
    CALC_B -1+%A/10
    CALC_C -1+(%A+1)/10
    LINE 170+100*(1+0.15*%B*%B), 315+86.25*%B, 170+100*(1+0.15*%C*%C), 315+86.25*%C
    LINE 170-100*(1+0.15*%B*%B), 315+86.25*%B, 170-100*(1+0.15*%C*%C), 315+86.25*%C
    LINE 170+115*%B, 315-75*(1+0.15*%B*%B), 170+115*%C, 315-75*(1+0.15*%C*%C)
    LINE 170+115*%B, 315+75*(1+0.15*%B*%B), 170+115*%C, 315+75*(1+0.15*%C*%C)
    CALC_A %A+1
  END_REPEAT
  SET_COLOURS 0, 4
  # the line amplitude over one field (20 ms = 240 px), computed
  LINE 360, 325, 610, 325
  LINE 360, 230, 360, 420
  CALC_A 0
  REPEAT 24
    LINE 360+%A*10, 270, 365+%A*10, 270
    LINE 360+%A*10, 380, 365+%A*10, 380
    CALC_A %A+1
  END_REPEAT
  SET_COLOURS 4, 0
  CALC_A 0
  REPEAT 24
    CALC_B -1+%A/12
    CALC_C -1+(%A+1)/12
    LINE 360+%A*10, 270-20*(1-%B*%B), 370+%A*10, 270-20*(1-%C*%C)
    LINE 360+%A*10, 380+20*(1-%B*%B), 370+%A*10, 380+20*(1-%C*%C)
    CALC_A %A+1
  END_REPEAT
  SET_COLOURS 0, 4
  MOVE_PEN 30, 190
  PLAIN_TEXT czarny: raster prawidłowy
  MOVE_PEN 30, 204
  PLAIN_TEXT czerwony: raster bez korekcji
  MOVE_PEN 370, 166
  PLAIN_TEXT amplituda linii w ciągu pola:
  MOVE_PEN 370, 180
  PLAIN_TEXT przerywana: bez korekcji,
  MOVE_PEN 370, 194
  PLAIN_TEXT czerwona: z korekcją E-W
  MOVE_PEN 560, 331
  PLAIN_TEXT 20 ms
  MOVE_PEN 370, 410
  PLAIN_TEXT amplitudy nie w skali
  END_OF_PAGE

page 10
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Modulator diodowy~ korekcji E-W
  TEXT Stopień końcowy ma dwie diody tłumiące i dwa kondensatory powrotu
  TEXT w szeregu. Szerokość linii jest proporcjonalna do napięcia na cewkach
  TEXT (di/dt = U/L): gdy punkt M zabierze cewkom jedną dziesiątą napięcia U,
  TEXT linia będzie o jedną dziesiątą węższa. Prawy przycisk: opis elementu.
  MOVE_PEN 0, 0
  PICTURE ODCEW.CGV
  MOVE_PEN 138, 105
  PLAIN_TEXT +U
  MOVE_PEN 136, 136
  PLAIN_TEXT transformator linii
  MOVE_PEN 72, 262
  PLAIN_TEXT T
  MOVE_PEN 150, 213
  PLAIN_TEXT D1
  MOVE_PEN 234, 213
  PLAIN_TEXT C1
  MOVE_PEN 312, 196
  PLAIN_TEXT Lo
  MOVE_PEN 314, 240
  PLAIN_TEXT Cs
  MOVE_PEN 164, 245
  PLAIN_TEXT M
  MOVE_PEN 150, 293
  PLAIN_TEXT D2
  MOVE_PEN 234, 293
  PLAIN_TEXT C2
  MOVE_PEN 312, 280
  PLAIN_TEXT Lb
  MOVE_PEN 314, 320
  PLAIN_TEXT Cb
  MOVE_PEN 340, 236
  PLAIN_TEXT Lm
  MOVE_PEN 446, 293
  PLAIN_TEXT parabola 50 Hz
  MOVE_PEN 420, 320
  PLAIN_TEXT wzmacniacz E-W
  MOVE_PEN 24, 366
  TEXT Górna para D1, C1 z cewkami Lo i dolna D2, C2 z cewką mostka Lb dzielą
  TEXT impuls powrotu. Wzmacniacz E-W ustala w punkcie M napięcie Um; cewkom
  TEXT zostaje U - Um. Um jest najmniejsze w połowie pola, więc linie są tam
  TEXT najszersze. Suma obu impulsów się nie zmienia: WN pozostaje stałe.
  END_OF_PAGE

section 11
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Transformator linii~ i ~wysokie napięcie~
  TEXT Impuls powrotu (około 1000 V na uzwojeniu pierwotnym) transformator linii
  TEXT podwyższa albo obniża w uzwojeniach wtórnych. Z ich prostowania powstają:
  TEXT
  TEXT   wysokie napięcie anody (WN)    około 25 kV w kineskopie kolorowym
  TEXT                                  (20-27 kV); w czarno-białym mniej,
  TEXT                                  nawet około 12 kV
  TEXT   napięcie ostrości              z dzielnika WN (potencjometr)
  TEXT   napięcie siatki g2             200-700 V (potencjometr g2)
  TEXT   zasilanie wzmacniaczy wizji    ponad 100 V
  TEXT   zasilania odchylania pionowego i innych bloków (oddzielone od sieci)
  TEXT
  TEXT Przykład: 25 kV z impulsu około 1000 V wymaga przekładni około 25.
  TEXT W ~transformatorze diodowo-dzielonym~ uzwojenie WN jest podzielone na
  TEXT części z diodami; ~powielacz napięcia~ (trzykrotny) potrzebuje na
  TEXT uzwojeniu tylko 25 kV / 3 ≈ 8,3 kV impulsu.
  TEXT
  TEXT ~Uwaga!~ Wewnętrzna i zewnętrzna warstwa grafitu na bańce tworzą
  TEXT kondensator WN, który trzyma ładunek długo po wyłączeniu. Przed dotknięciem
  TEXT kapturka rozładowuje się go do zewnętrznej warstwy. Za wysokie WN grozi
  TEXT promieniowaniem X, dlatego zabezpieczenie wyłącza wtedy odchylanie linii.
  SET_COLOURS 4, 0
  LINE 40, 59, 600, 59
  LINE 40, 171, 600, 171
  SET_COLOURS 0, 4
  END_OF_PAGE

section 12
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Odchylanie pionowe~
  TEXT Generator pola (wyzwalany impulsem pola z integratora) ładuje
  TEXT kondensator stałym prądem: powstaje napięcie piłokształtne 50 Hz.
  TEXT ~Wzmacniacz odchylania pionowego~ zamienia je na prąd cewek. Cewki pola
  TEXT mają dużo zwojów: w ruchu roboczym, przy 50 Hz, o napięciu na nich
  TEXT decyduje rezystancja (u = R · i), w powrocie - indukcyjność (u = L · di/dt).
  TEXT Przykład: ruch roboczy to 287,5 linii po 64 µs, czyli 18,4 ms. Powrót
  TEXT musi się zmieścić w wygaszaniu pola: 25 linii · 64 µs = 1,6 ms. Prąd
  TEXT zmienia się w powrocie 18,4 / 1,6 ≈ 11,5 raza szybciej niż w ruchu,
  TEXT więc napięcie indukcyjne jest też około 11,5 raza większe. Dlatego
  TEXT ~generator powrotu~ podnosi na ten czas napięcie zasilania wzmacniacza.
  # field sawtooth, computed: 18.4 ms trace, 1.6 ms retrace, 1 ms = 7 px
  LINE 40, 350, 620, 350
  SET_COLOURS 4, 0
  CALC_A 0
  REPEAT 4
    LINE 50+%A*140, 400, 50+%A*140+129, 300
    LINE 50+%A*140+129, 300, 50+(%A+1)*140, 400
    CALC_A %A+1
  END_REPEAT
  SET_COLOURS 0, 4
  MOVE_PEN 60, 280
  PLAIN_TEXT ruch 18,4 ms
  MOVE_PEN 160, 406
  PLAIN_TEXT powrót ≤ 1,6 ms
  MOVE_PEN 400, 280
  PLAIN_TEXT prąd cewek pola
  MOVE_PEN 300, 406
  PLAIN_TEXT okres 20 ms (50 Hz), w skali
  END_OF_PAGE

page 13
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Typowy scalony stopień odchylania pionowego~
  TEXT W odbiornikach z lat 90. wzmacniacz mocy i generator powrotu mieszczą
  TEXT się w jednym układzie scalonym; zasila go uzwojenie transformatora linii.
  TEXT Prawy przycisk na elemencie pokazuje jego opis.
  MOVE_PEN 0, 0
  PICTURE ODCPION.CGV
  MOVE_PEN 216, 74
  PLAIN_TEXT +U
  MOVE_PEN 176, 95
  PLAIN_TEXT Dp
  MOVE_PEN 254, 129
  PLAIN_TEXT Cp
  MOVE_PEN 150, 160
  PLAIN_TEXT układ
  MOVE_PEN 150, 174
  PLAIN_TEXT scalony
  MOVE_PEN 150, 230
  PLAIN_TEXT wzmacniacz
  MOVE_PEN 150, 244
  PLAIN_TEXT i generator
  MOVE_PEN 150, 258
  PLAIN_TEXT powrotu
  MOVE_PEN 296, 192
  PLAIN_TEXT Cc
  MOVE_PEN 376, 236
  PLAIN_TEXT cewki
  MOVE_PEN 376, 250
  PLAIN_TEXT pionowe
  MOVE_PEN 372, 332
  PLAIN_TEXT Rs
  MOVE_PEN 20, 172
  PLAIN_TEXT z generatora
  MOVE_PEN 40, 214
  PLAIN_TEXT wysokość
  MOVE_PEN 188, 336
  PLAIN_TEXT liniowość
  MOVE_PEN 440, 98
  PLAIN_TEXT wyjście układu
  MOVE_PEN 440, 234
  PLAIN_TEXT Rs: kopia prądu cewek
  MOVE_PEN 536, 302
  PLAIN_TEXT 20 ms
  MOVE_PEN 440, 320
  PLAIN_TEXT nie w skali
  MOVE_PEN 24, 372
  TEXT W ruchu roboczym kondensator Cp ładuje się przez diodę Dp. W powrocie
  TEXT generator powrotu łączy Cp szeregowo z zasilaniem: wyjście dostaje sumę
  TEXT obu napięć i prąd szybko zmienia kierunek. Napięcie na Rs jest kopią
  TEXT prądu cewek; ujemne sprzężenie zwrotne wymusza kształt piły.
  END_OF_PAGE

section 14
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Pomiary i regulacja~ odchylania
  TEXT  1. Bezpieczeństwo: masa zasilacza impulsowego bywa połączona z siecią
  TEXT     220 V - oscyloskop tylko przez transformator separacyjny. Kineskop
  TEXT     rozładować do warstwy grafitu przed pracą przy kapturku.
  TEXT  2. Zasilanie stopnia linii U (typowo 130 V): zmierzyć woltomierzem
  TEXT     i ustawić w zasilaczu na wartość ze schematu.
  TEXT  3. PK1, baza tranzystora linii: przebieg o okresie 64 µs z impulsem
  TEXT     ujemnym przy zatkaniu (brak - szukać w stopniu sterującym).
  TEXT  4. PK2, kolektor: tylko sondą z dzielnikiem! Impulsy około 1000 V,
  TEXT     szerokość ≈12 µs, co 64 µs.
  TEXT  5. PK3, anoda: WN miernikiem z sondą wysokonapięciową, około 25 kV.
  TEXT  6. Pole: na wyjściu układu piła 20 ms z impulsem powrotu, na Rs czysta
  TEXT     piła; brak piły na wejściu - generator pola.
  TEXT  7. Regulacja na obrazie kontrolnym (siatka i koło): najpierw wysokość
  TEXT     i liniowość pionowa (kwadraty siatki równe u góry i u dołu), potem
  TEXT     szerokość i korekcja E-W (pionowe linie siatki proste), na koniec
  TEXT     położenie obrazu. Koło musi być kołem, a nie elipsą.
  # the waveforms at the measuring points, one row each (64 us = 40 px, 20 ms = 60 px)
  SET_COLOURS 4, 0
  LINE 24, 268, 620, 268
  SET_COLOURS 1, 4
  CALC_A 0
  REPEAT 3
    LINE 150+%A*40, 290, 166+%A*40, 290
    LINE 166+%A*40, 290, 166+%A*40, 278
    LINE 166+%A*40, 278, 190+%A*40, 281
    LINE 190+%A*40, 281, 190+%A*40, 296
    LINE 190+%A*40, 296, 193+%A*40, 290
    CALC_A %A+1
  END_REPEAT
  CALC_A 0
  REPEAT 3
    LINE 150+%A*40, 322, 152+%A*40, 312
    LINE 152+%A*40, 312, 154+%A*40, 307
    LINE 154+%A*40, 307, 156+%A*40, 312
    LINE 156+%A*40, 312, 158+%A*40, 322
    LINE 158+%A*40, 322, 190+%A*40, 322
    CALC_A %A+1
  END_REPEAT
  LINE 150, 338, 270, 338
  CALC_A 0
  REPEAT 2
    LINE 150+%A*60, 382, 205+%A*60, 366
    LINE 205+%A*60, 366, 210+%A*60, 382
    CALC_A %A+1
  END_REPEAT
  CALC_A 0
  REPEAT 12
    CALC_B -1+%A/6
    CALC_C -1+(%A+1)/6
    LINE 150+%A*5, 412-14*%B*%B, 155+%A*5, 412-14*%C*%C
    LINE 210+%A*5, 412-14*%B*%B, 215+%A*5, 412-14*%C*%C
    CALC_A %A+1
  END_REPEAT
  SET_COLOURS 0, 4
  MOVE_PEN 24, 278
  PLAIN_TEXT PK1 baza
  MOVE_PEN 290, 278
  PLAIN_TEXT przebieg z impulsem ujemnym, 64 µs
  MOVE_PEN 24, 308
  PLAIN_TEXT PK2 kolektor
  MOVE_PEN 290, 308
  PLAIN_TEXT impulsy ≈12 µs, około 1000 V
  MOVE_PEN 24, 338
  PLAIN_TEXT PK3 anoda
  MOVE_PEN 290, 338
  PLAIN_TEXT napięcie stałe, około 25 kV
  MOVE_PEN 24, 368
  PLAIN_TEXT Rs (pole)
  MOVE_PEN 290, 368
  PLAIN_TEXT piła 20 ms, kopia prądu cewek
  MOVE_PEN 24, 398
  PLAIN_TEXT punkt M
  MOVE_PEN 290, 398
  PLAIN_TEXT parabola 20 ms dla korekcji E-W
  MOVE_PEN 290, 415
  PLAIN_TEXT (amplitudy nie w skali)
  END_OF_PAGE

page 15
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 16, 8
  TEXT ~Uszkodzenia odchylania~ (objaw - blok - co zmierzyć)
  MOVE_PEN 16, 30
  PLAIN_TEXT objaw
  MOVE_PEN 226, 30
  PLAIN_TEXT blok
  MOVE_PEN 418, 30
  PLAIN_TEXT co zmierzyć
  SET_COLOURS 4, 0
  LINE 16, 46, 630, 46
  SET_COLOURS 0, 4
  MOVE_PEN 16, 50
  TEXT pozioma jasna kreska
  TEXT (od razu ściszyć jasność)
  MOVE_PEN 226, 50
  TEXT odchylanie pionowe:
  TEXT układ scalony pola
  MOVE_PEN 418, 50
  TEXT zasilanie układu pola,
  TEXT piła na wyjściu i na Rs
  SET_COLOURS 8, 0
  LINE 16, 80, 630, 80
  SET_COLOURS 0, 4
  MOVE_PEN 16, 82
  TEXT obraz ściśnięty u dołu
  TEXT lub u góry
  MOVE_PEN 226, 82
  TEXT liniowość pionowa,
  TEXT kondensator Cc
  MOVE_PEN 418, 82
  TEXT piła na Rs,
  TEXT kondensator Cc
  SET_COLOURS 8, 0
  LINE 16, 112, 630, 112
  SET_COLOURS 0, 4
  MOVE_PEN 16, 114
  TEXT ciemny ekran, dźwięk jest
  MOVE_PEN 226, 114
  TEXT stopień linii, WN
  MOVE_PEN 418, 114
  TEXT napięcie U, przebiegi
  TEXT PK1 i PK2, WN
  SET_COLOURS 8, 0
  LINE 16, 144, 630, 144
  SET_COLOURS 0, 4
  MOVE_PEN 16, 146
  TEXT pionowa jasna kreska
  TEXT (od razu wyłączyć!)
  MOVE_PEN 226, 146
  TEXT typowo cewki poziome
  TEXT lub kondensator S
  MOVE_PEN 418, 146
  TEXT ciągłość cewek i Cs
  SET_COLOURS 8, 0
  LINE 16, 176, 630, 176
  SET_COLOURS 0, 4
  MOVE_PEN 16, 178
  TEXT wklęsłe lub wypukłe boki
  MOVE_PEN 226, 178
  TEXT korekcja E-W
  MOVE_PEN 418, 178
  TEXT parabola w punkcie M,
  TEXT diody D1, D2
  SET_COLOURS 8, 0
  LINE 16, 208, 630, 208
  SET_COLOURS 0, 4
  MOVE_PEN 16, 210
  TEXT obraz za wąski
  MOVE_PEN 226, 210
  TEXT zasilanie U,
  TEXT modulator E-W
  MOVE_PEN 418, 210
  TEXT napięcie U i Um
  SET_COLOURS 8, 0
  LINE 16, 240, 630, 240
  SET_COLOURS 0, 4
  MOVE_PEN 16, 242
  TEXT odbiornik wyłącza się
  TEXT zaraz po włączeniu
  MOVE_PEN 226, 242
  TEXT zabezpieczenie:
  TEXT za wysokie WN
  MOVE_PEN 418, 242
  TEXT kondensator powrotu,
  TEXT impuls PK2, WN
  SET_COLOURS 8, 0
  LINE 16, 272, 630, 272
  SET_COLOURS 0, 4
  MOVE_PEN 16, 274
  TEXT tranzystor linii wciąż
  TEXT się przebija
  MOVE_PEN 226, 274
  TEXT Cp, transformator linii
  TEXT lub stopień sterujący
  MOVE_PEN 418, 274
  TEXT kondensator powrotu,
  TEXT przebieg PK1
  SET_COLOURS 8, 0
  LINE 16, 304, 630, 304
  SET_COLOURS 0, 4
  MOVE_PEN 16, 306
  TEXT trzaski, zapach ozonu
  MOVE_PEN 226, 306
  TEXT przebicie WN
  MOVE_PEN 418, 306
  TEXT kabel WN, kapturek,
  TEXT transformator linii
  END_OF_PAGE

page 16
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Zapamiętaj~
  TEXT
  TEXT  1. Prąd cewek ma kształt piły: linia 64 µs (ruch 52 µs, powrót ≈12 µs),
  TEXT     pole 20 ms (powrót w wygaszaniu pola, ≈1,6 ms).
  TEXT  2. Stopień sterujący z transformatorem sterującym daje duży prąd bazy
  TEXT     tranzystora linii; sterowanie jest przeciwfazowe.
  TEXT  3. W ruchu roboczym linii najpierw przewodzi dioda tłumiąca (lewa
  TEXT     połowa ekranu), potem tranzystor linii (prawa połowa).
  TEXT  4. Powrót to pół okresu rezonansu cewek z kondensatorem powrotu;
  TEXT     impuls na kolektorze ≈8,4 · U, około 1000 V.
  TEXT  5. Transformator linii daje WN (kolorowy około 25 kV), napięcie g2,
  TEXT     ostrości i zasilania innych bloków.
  TEXT  6. Kondensator S i cewka liniowości poprawiają liniowość; modulator
  TEXT     diodowy z parabolą 50 Hz prostuje boki obrazu (korekcja E-W).
  TEXT  7. Odchylanie pionowe: scalony wzmacniacz z generatorem powrotu
  TEXT     i rezystorem sprzężenia zwrotnego.
  TEXT  8. Przed pomiarem: transformator separacyjny, sonda z dzielnikiem,
  TEXT     rozładowany kineskop.
  END_OF_PAGE
