# SYSTEMY SECAM I PAL: the two colour systems of Polish television, in four sections:
# style: strict
# why two systems and where Poland stood, PAL, SECAM, the dual-standard set in service.

section 1
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Systemy SECAM i PAL~ - dwa sposoby przesyłania barwy
  TEXT
  TEXT Odbiornik kolorowy dostaje oprócz ~luminancji~ Y dwa ~sygnały różnicowe~:
  TEXT R-Y i B-Y; trzeci, G-Y, oblicza sam. Y = 0,299 R + 0,587 G + 0,114 B.
  TEXT Przykład: pole czerwone, R = 1, G = B = 0:
  TEXT     Y = 0,299,   R-Y = 1 - 0,299 = 0,701,   B-Y = 0 - 0,299 = -0,299.
  TEXT Dla bieli i szarości R-Y = B-Y = 0: obraz czarno-biały nie niesie koloru.
  TEXT
  TEXT Sygnały różnicowe niesie ~podnośna~ koloru w górnej części pasma wizji.
  TEXT Pierwszy system, ~NTSC~, stosuje modulację kwadraturową: amplituda to
  TEXT nasycenie, faza to odcień. Każde przesunięcie fazy w torze zmienia więc
  TEXT odcień - twarze zielenieją albo czerwienieją. Systemy europejskie
  TEXT usuwają tę wadę na dwa sposoby:
  TEXT   - ~PAL~ odwraca co linię fazę składowej V, a odbiornik uśrednia dwie
  TEXT     kolejne linie: błąd fazy się znosi,
  TEXT   - ~SECAM~ przesyła w linii tylko jeden sygnał różnicowy, na przemian
  TEXT     DR i DB, ~modulacją częstotliwości~, na którą błąd fazy nie wpływa.
  TEXT
  TEXT Oba systemy potrzebują w odbiorniku ~linii opóźniającej~ o czas
  TEXT około jednej linii (64 µs) i oba płacą połową rozdzielczości barwy
  TEXT w pionie, czego oko prawie nie widzi. Polska nadawała najpierw
  TEXT w SECAM, potem w PAL: serwisant lat 90. musiał znać oba systemy.
  END_OF_PAGE

page 2
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Kolor w Polsce~: od SECAM do PAL
  TEXT Pierwszą audycję kolorową TVP nadała 16 marca 1971 r., w systemie SECAM
  TEXT (odmiana III B, jak w krajach OIRT, norma D/K). Od grudnia 1971 r. kolor
  TEXT był codziennie. W połowie lat 90. telewizja przeszła na PAL: najpierw
  TEXT TVP2, do 1995 r. wszystkie programy. Norma D/K i fonia 6,5 MHz zostały.
  TEXT Już w 1992 r. ponad połowa odbiorników w Polsce była ~dwusystemowa~.
  TEXT Prawy przycisk na znaczniku objaśnia go.
  MOVE_PEN 0, 0
  PICTURE SPHIST.CGV
  MOVE_PEN 68, 186
  PLAIN_TEXT 1971: SECAM
  MOVE_PEN 330, 226
  PLAIN_TEXT 1992: ponad połowa
  MOVE_PEN 330, 236
  PLAIN_TEXT dwusystemowych
  MOVE_PEN 470, 186
  PLAIN_TEXT PAL: TVP2, potem
  MOVE_PEN 470, 196
  PLAIN_TEXT wszystkie do 1995
  SET_COLOURS 4, 0
  FILLED_BAR 60, 296, 540, 302
  SET_COLOURS 1, 0
  FILLED_BAR 500, 286, 600, 292
  SET_COLOURS 0, 4
  MOVE_PEN 150, 280
  PLAIN_TEXT audycje w SECAM
  MOVE_PEN 540, 274
  PLAIN_TEXT PAL
  MOVE_PEN 28, 342
  PLAIN_TEXT 1970
  MOVE_PEN 128, 342
  PLAIN_TEXT 1975
  MOVE_PEN 228, 342
  PLAIN_TEXT 1980
  MOVE_PEN 328, 342
  PLAIN_TEXT 1985
  MOVE_PEN 428, 342
  PLAIN_TEXT 1990
  MOVE_PEN 528, 342
  PLAIN_TEXT 1995
  MOVE_PEN 24, 360
  TEXT Serwisant spotykał: odbiorniki tylko SECAM (PAL pokazywały czarno-biało),
  TEXT dokładane do nich ~moduły PAL~, odbiorniki dwusystemowe i zachodnie
  TEXT odbiorniki PAL normy B/G, które u nas dawały obraz, ale nie dźwięk.
  END_OF_PAGE

page 3
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Podnośne~ obu systemów w widmie
  TEXT Podnośne są związane z częstotliwością linii 15 625 Hz:
  TEXT     SECAM, DB: f0B = 272 · 15 625 Hz = 4 250 000 Hz = 4,25 MHz,
  TEXT     SECAM, DR: f0R = 282 · 15 625 Hz = 4 406 250 Hz = 4,40625 MHz,
  TEXT     PAL:       283,75 · 15 625 Hz + 25 Hz = 4 433 618,75 Hz.
  TEXT Podnośna SECAM odchyla się w granicach 3,900 - 4,756 MHz, wokół środka
  TEXT 4,286 MHz (4,286 - 0,386 i 4,286 + 0,470 MHz). Podnośna PAL nie zmienia
  TEXT częstotliwości: barwę niosą jej amplituda i faza. Prawy przycisk
  TEXT na kresce objaśnia ją. Oś częstotliwości w skali, wysokość kresek nie.
  MOVE_PEN 0, 0
  PICTURE SPWIDMO.CGV
  # the three subcarriers in colour: DR red, DB blue (as on the SECAM pages), PAL green
  SET_COLOURS 4, 0
  LINE 343, 370, 343, 200
  LINE 344, 370, 344, 200
  SET_COLOURS 1, 0
  LINE 265, 370, 265, 200
  LINE 266, 370, 266, 200
  SET_COLOURS 2, 0
  LINE 357, 370, 357, 232
  LINE 358, 370, 358, 232
  SET_COLOURS 4, 0
  MOVE_PEN 440, 150
  PLAIN_TEXT czerwona: f0R (DR)
  SET_COLOURS 1, 0
  MOVE_PEN 440, 164
  PLAIN_TEXT niebieska: f0B (DB)
  SET_COLOURS 2, 0
  MOVE_PEN 440, 178
  PLAIN_TEXT zielona: PAL
  SET_COLOURS 0, 4
  MOVE_PEN 70, 240
  PLAIN_TEXT 3,900
  MOVE_PEN 190, 190
  PLAIN_TEXT f0B 4,250
  MOVE_PEN 263, 150
  PLAIN_TEXT 4,286
  MOVE_PEN 347, 190
  PLAIN_TEXT f0R 4,406
  MOVE_PEN 361, 222
  PLAIN_TEXT PAL 4,434
  MOVE_PEN 498, 240
  PLAIN_TEXT 4,756
  MOVE_PEN 28, 378
  PLAIN_TEXT 3,8
  MOVE_PEN 128, 378
  PLAIN_TEXT 4,0
  MOVE_PEN 228, 378
  PLAIN_TEXT 4,2
  MOVE_PEN 328, 378
  PLAIN_TEXT 4,4
  MOVE_PEN 428, 378
  PLAIN_TEXT 4,6
  MOVE_PEN 528, 378
  PLAIN_TEXT 4,8
  MOVE_PEN 580, 378
  PLAIN_TEXT MHz
  MOVE_PEN 180, 404
  PLAIN_TEXT zakres podnośnej SECAM 3,900 - 4,756 MHz
  END_OF_PAGE

section 4
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~PAL~: przemiana fazy składowej V co linię
  TEXT Podnośna PAL ma modulację kwadraturową; jej składowe to U = 0,493 (B-Y)
  TEXT i V = 0,877 (R-Y). W linii n nadajnik wysyła U + V, w linii n+1 U - V.
  TEXT Odbiornik odwraca V w co drugiej linii z powrotem. Błąd fazy toru
  TEXT obraca wektor barwy w obu liniach w tę samą stronę, więc po odwróceniu
  TEXT V raz leży on za daleko, raz za blisko osi U. Średnia z dwóch linii ma
  TEXT właściwy kąt, tylko krótszą długość: razy cosinus błędu.
  TEXT Przykład: błąd fazy 20°. W NTSC odcień obróciłby się o 20°. W PAL
  TEXT wektory leżą pod kątem 45° + 20° = 65° i 45° - 20° = 25°, średnia
  TEXT pod 45°, a jej długość to cosinus 20° ≈ 0,94: nasycenie spada o około 6 %,
  TEXT czego oko nie zauważy.
  LINE 150, 390, 430, 390
  LINE 150, 390, 150, 190
  SET_COLOURS 1, 0
  LINE 150, 390, 150+180*COS(1.1345), 390-180*SIN(1.1345)
  LINE 150, 390, 150+180*COS(0.4363), 390-180*SIN(0.4363)
  SET_COLOURS 8, 0
  LINE 150, 390, 150+180*COS(0.7854), 390-180*SIN(0.7854)
  LINE 150, 391, 150+180*COS(0.7854), 391-180*SIN(0.7854)
  CIRCLE 150+180*COS(0.7854), 390-180*SIN(0.7854), 3
  SET_COLOURS 4, 0
  LINE 150, 390, 150+169*COS(0.7854), 390-169*SIN(0.7854)
  LINE 151, 390, 151+169*COS(0.7854), 390-169*SIN(0.7854)
  LINE 150+180*COS(1.1345), 390-180*SIN(1.1345), 150+180*COS(0.4363), 390-180*SIN(0.4363)
  SET_COLOURS 0, 4
  MOVE_PEN 438, 386
  PLAIN_TEXT U
  MOVE_PEN 146, 178
  PLAIN_TEXT V
  SET_COLOURS 1, 0
  MOVE_PEN 170, 212
  PLAIN_TEXT linia n: 65°
  MOVE_PEN 330, 306
  PLAIN_TEXT linia n+1: 25°
  SET_COLOURS 4, 0
  MOVE_PEN 286, 250
  PLAIN_TEXT średnia: 45°, 0,94
  SET_COLOURS 0, 4
  MOVE_PEN 464, 200
  PLAIN_TEXT niebieskie: dwie linie
  MOVE_PEN 464, 212
  PLAIN_TEXT z błędem fazy 20°,
  MOVE_PEN 464, 224
  PLAIN_TEXT V już odwrócone
  MOVE_PEN 464, 240
  PLAIN_TEXT szary: wektor nadany,
  MOVE_PEN 464, 252
  PLAIN_TEXT koniec w kółku
  MOVE_PEN 464, 268
  PLAIN_TEXT czerwony: średnia
  MOVE_PEN 464, 284
  PLAIN_TEXT (nie w skali)
  END_OF_PAGE

page 5
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Linia opóźniająca~ PAL: 283,5 okresu podnośnej
  TEXT Uśrednia ~linia opóźniająca~: płytka szklana z dwoma przetwornikami
  TEXT piezoelektrycznymi, w której fala ultradźwiękowa biegnie prawie przez
  TEXT czas linii. W 64 µs podnośna robi 4,43361875 · 64 ≈ 283,75 okresu.
  TEXT Linię robi się nieco krótszą, tak by mieściła całą, nieparzystą liczbę
  TEXT połówek okresu: 567 połówek, czyli 283,5 okresu, co daje opóźnienie
  TEXT 283,5 / 4,43361875 MHz ≈ 63,943 µs.
  TEXT Podnośna opóźniona wychodzi wtedy w przeciwfazie do bieżącej:
  TEXT     linia bieżąca n:              U + V
  TEXT     linia n-1 (U - V) w przeciwfazie:  -U + V
  TEXT     suma:       2V  - do demodulatora V (daje R-Y),
  TEXT     różnica:    2U  - do demodulatora U (daje B-Y).
  TEXT Gdyby linia miała pełne 64 µs, opóźniona podnośna różniłaby się
  TEXT o ćwierć okresu (90°) i składowe by się nie rozdzieliły.
  TEXT Tłumienie i opóźnienie drogi opóźnionej ustawia się potencjometrem
  TEXT i cewką przy linii: obie drogi muszą dać równe sygnały.
  # the current and the delayed subcarrier, half a period apart (not to scale)
  LINE 150, 340, 600, 340
  LINE 150, 396, 600, 396
  SET_COLOURS 1, 0
  CALC_A 0
  CALC_B 340
  REPEAT 225
    CALC_A %A+1
    CALC_C 340-16*SIN(%A*0.2094)
    LINE 148+%A*2, %B, 150+%A*2, %C
    CALC_B %C
  END_REPEAT
  SET_COLOURS 4, 0
  CALC_A 0
  CALC_B 396
  REPEAT 225
    CALC_A %A+1
    CALC_C 396+16*SIN(%A*0.2094)
    LINE 148+%A*2, %B, 150+%A*2, %C
    CALC_B %C
  END_REPEAT
  SET_COLOURS 0, 4
  MOVE_PEN 24, 336
  PLAIN_TEXT bieżąca
  MOVE_PEN 24, 386
  PLAIN_TEXT opóźniona
  MOVE_PEN 24, 398
  PLAIN_TEXT 283,5 okresu
  MOVE_PEN 400, 418
  PLAIN_TEXT przebiegi nie w skali
  END_OF_PAGE

page 6
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Dekoder PAL~
  TEXT Prawy przycisk na bloku daje jego opis, lewy prowadzi do strony o nim.
  MOVE_PEN 0, 0
  PICTURE SPPAL.CGV
  SET_VARIABLE 1=4
  SET_VARIABLE 2=5
  SET_VARIABLE 3=5
  SET_VARIABLE 4=5
  SET_VARIABLE 5=4
  SET_VARIABLE 6=4
  SET_VARIABLE 7=7
  SET_VARIABLE 8=7
  MOVE_PEN 24, 166
  PLAIN_TEXT WZMACNIACZ
  MOVE_PEN 16, 180
  PLAIN_TEXT chrominancji
  MOVE_PEN 195, 88
  PLAIN_TEXT LINIA
  MOVE_PEN 171, 102
  PLAIN_TEXT ≈ 63,943 µs
  MOVE_PEN 354, 93
  TEXT SUMA
  MOVE_PEN 342, 201
  TEXT RÓŻNICA
  MOVE_PEN 444, 88
  PLAIN_TEXT DEMODULATOR
  MOVE_PEN 484, 102
  PLAIN_TEXT V
  MOVE_PEN 444, 196
  PLAIN_TEXT DEMODULATOR
  MOVE_PEN 484, 210
  PLAIN_TEXT U
  MOVE_PEN 572, 96
  PLAIN_TEXT R-Y
  MOVE_PEN 572, 204
  PLAIN_TEXT B-Y
  MOVE_PEN 310, 286
  PLAIN_TEXT GENERATOR
  MOVE_PEN 318, 300
  PLAIN_TEXT 4,43 MHz
  MOVE_PEN 518, 286
  PLAIN_TEXT PRZEŁĄCZNIK
  MOVE_PEN 550, 300
  PLAIN_TEXT PAL
  MOVE_PEN 72, 272
  PLAIN_TEXT burst
  MOVE_PEN 510, 338
  PLAIN_TEXT impulsy linii
  MOVE_PEN 24, 350
  TEXT Chrominancja idzie dwiema drogami: wprost i przez linię opóźniającą.
  TEXT Sumator daje 2V, układ odejmujący 2U. Demodulatory synchroniczne
  TEXT dostają podnośną z generatora 4,43 MHz, zsynchronizowanego burstem;
  TEXT demodulator V - przesuniętą o 90° i przez ~przełącznik PAL~, który
  TEXT odwraca ją co linię.
  END_OF_PAGE

page 7
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Przełącznik PAL~ i ~identyfikacja~
  TEXT Składowa V za sumatorem ma znak zmieniany co linię: +V, -V, +V...
  TEXT Przełącznik PAL - przerzutnik sterowany impulsami linii - odwraca
  TEXT podnośną demodulatora V w ten sam takt. Jego częstotliwość to połowa
  TEXT częstotliwości linii: 15 625 / 2 = 7 812,5 Hz, okres 2 · 64 = 128 µs.
  TEXT Który stan jest właściwy, mówi ~burst~: jego faza przemienia się co
  TEXT linię o ±45° wokół 180°, czyli 135° i 225°. Detektor fazy generatora
  TEXT podnośnej daje więc składową 7 812,5 Hz - sygnał identyfikacji PAL.
  TEXT Gdy przerzutnik stoi w złej fazie, identyfikacja go przestawia. Gdy
  TEXT jej brak (sygnał nie jest PAL), ~wyłącznik koloru~ wyłącza kolor.
  # the two burst phases on the U, V axes
  LINE 40, 300, 200, 300
  LINE 120, 220, 120, 380
  SET_COLOURS 4, 0
  LINE 120, 300, 120-70*0.7071, 300-70*0.7071
  LINE 120, 300, 120-70*0.7071, 300+70*0.7071
  SET_COLOURS 0, 4
  MOVE_PEN 204, 296
  PLAIN_TEXT U
  MOVE_PEN 124, 214
  PLAIN_TEXT V
  MOVE_PEN 24, 236
  PLAIN_TEXT 135°
  MOVE_PEN 24, 360
  PLAIN_TEXT 225°
  MOVE_PEN 60, 392
  PLAIN_TEXT burst linii n i n+1
  # the PAL switch: a square wave, one level a line
  CALC_A 0
  REPEAT 6
    CALC_B 260-20*COS(%A*3.14159265)
    LINE 285+%A*55, %B, 340+%A*55, %B
    LINE 340+%A*55, 240, 340+%A*55, 280
    CALC_A %A+1
  END_REPEAT
  MOVE_PEN 228, 296
  PLAIN_TEXT linia:
  MOVE_PEN 228, 310
  PLAIN_TEXT V:
  MOVE_PEN 308, 296
  PLAIN_TEXT n
  MOVE_PEN 355, 296
  PLAIN_TEXT n+1
  MOVE_PEN 410, 296
  PLAIN_TEXT n+2
  MOVE_PEN 465, 296
  PLAIN_TEXT n+3
  MOVE_PEN 520, 296
  PLAIN_TEXT n+4
  MOVE_PEN 575, 296
  PLAIN_TEXT n+5
  MOVE_PEN 304, 310
  PLAIN_TEXT +V
  MOVE_PEN 359, 310
  PLAIN_TEXT -V
  MOVE_PEN 414, 310
  PLAIN_TEXT +V
  MOVE_PEN 469, 310
  PLAIN_TEXT -V
  MOVE_PEN 524, 310
  PLAIN_TEXT +V
  MOVE_PEN 579, 310
  PLAIN_TEXT -V
  MOVE_PEN 250, 330
  PLAIN_TEXT przerzutnik: okres 128 µs (7 812,5 Hz)
  MOVE_PEN 250, 350
  PLAIN_TEXT Przykład: 625 linii obrazu to 312,5
  MOVE_PEN 250, 362
  PLAIN_TEXT pełnego okresu przerzutnika.
  END_OF_PAGE

page 8
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Żaluzje~ i błędy dekodera PAL
  TEXT Żaluzje to poziome pasy na barwnym polu: linie na przemian jaśniejsze
  TEXT i ciemniejsze albo o dwóch odcieniach. Powstają, gdy dwie kolejne linie
  TEXT nie zostają uśrednione:
  TEXT   - w dekoderze bez linii opóźniającej przy dużych błędach fazy,
  TEXT   - gdy droga opóźniona i bezpośrednia dają różne sygnały (źle
  TEXT     ustawione tłumienie lub faza linii): resztka błędu zmienia znak
  TEXT     co linię.
  TEXT Inny błąd: przełącznik PAL w złej fazie daje -(R-Y) zamiast R-Y.
  TEXT Czerwone pola i twarze stają się zielonkawe.
  # a colour field, right and with Hanover bars (lines magnified 4 times)
  SET_COLOURS 4, 0
  FILLED_BAR 60, 200, 260, 360
  CALC_A 0
  REPEAT 20
    SET_COLOURS 4, 0
    FILLED_BAR 360, 200+%A*8, 560, 203+%A*8
    SET_COLOURS 12, 0
    FILLED_BAR 360, 204+%A*8, 560, 207+%A*8
    CALC_A %A+1
  END_REPEAT
  SET_COLOURS 0, 4
  RECTANGLE 58, 198, 262, 362
  RECTANGLE 358, 198, 562, 362
  MOVE_PEN 60, 370
  TEXT dekoder sprawny
  MOVE_PEN 360, 370
  TEXT żaluzje
  MOVE_PEN 24, 398
  TEXT Pasy w powiększeniu (nie w skali): na ekranie każdy ma jedną linię.
  END_OF_PAGE

section 9
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~SECAM~: modulacja częstotliwości, ~sygnały DR i DB~
  TEXT SECAM przesyła DR = -1,902 (R-Y) i DB = +1,505 (B-Y) (uwaga na minus).
  TEXT Każdy moduluje częstotliwość własnej podnośnej:
  TEXT     f = f0R + DR · 280 kHz,  f0R = 4,40625 MHz,
  TEXT     f = f0B + DB · 230 kHz,  f0B = 4,25 MHz.
  TEXT Przykład, pole czerwone (R-Y = 0,701, B-Y = -0,299, strona 1):
  TEXT     DR = -1,902 · 0,701 = -1,333,  f = 4 406 - 1,333 · 280 ≈ 4 033 kHz,
  TEXT     DB = 1,505 · (-0,299) = -0,450, f = 4 250 - 0,450 · 230 ≈ 4 146,5 kHz.
  TEXT Przy szarości DR = DB = 0: podnośna ma częstotliwość spoczynkową i jest
  TEXT nadawana zawsze. Sygnały DR i DB nadajnik wstępnie podbija (~preemfaza~
  TEXT wizyjna), a dekoder ma deemfazę.
  TEXT Zalety: modulacja FM jest niewrażliwa na błędy fazy i zmiany amplitudy,
  TEXT odbiornik nie potrzebuje kwarcu ani burstu. Wady: podnośna, nadawana
  TEXT zawsze, bywa widoczna na obrazie, a sygnałów SECAM nie można zmieszać
  TEXT w studiu bez demodulacji.
  # a frequency-modulated subcarrier: the frequency rises along the line
  LINE 40, 370, 600, 370
  SET_COLOURS 1, 0
  CALC_A 0
  CALC_B 0
  CALC_D 370
  REPEAT 140
    CALC_B %B+0.3+0.9*%A/140
    CALC_C 370-24*SIN(%B)
    LINE 36+%A*4, %D, 40+%A*4, %C
    CALC_D %C
    CALC_A %A+1
  END_REPEAT
  SET_COLOURS 0, 4
  MOVE_PEN 40, 404
  PLAIN_TEXT DR lub DB rośnie - podnośna drga gęściej (nie w skali)
  END_OF_PAGE

page 10
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT SECAM: linie na przemian, linia opóźniająca i ~przełącznik SECAM~
  TEXT Linia n niesie DR, linia n+1 DB, i tak dalej. Demodulator R potrzebuje
  TEXT DR w każdej linii, demodulator B - DB. Linia opóźniająca 64 µs daje
  TEXT w każdej chwili poprzednią linię, więc odbiornik ma zawsze jeden DR
  TEXT i jeden DB: bieżący i opóźniony. Przełącznik SECAM co linię zamienia
  TEXT drogi: prosto albo na krzyż. Faza podnośnej nie ma znaczenia, więc
  TEXT linia SECAM nie musi mieścić połówek okresu jak w PAL.
  TEXT Przykład: w linii n+1 przychodzi DB; DR bierze się z linii n. Sygnał
  TEXT R-Y w linii n+1 jest więc powtórzeniem sygnału z linii n.
  SET_COLOURS 0, 4
  MOVE_PEN 24, 176
  PLAIN_TEXT linia
  MOVE_PEN 24, 206
  PLAIN_TEXT wprost
  MOVE_PEN 24, 236
  PLAIN_TEXT opóźniony
  MOVE_PEN 24, 276
  PLAIN_TEXT demodulator R
  MOVE_PEN 24, 306
  PLAIN_TEXT demodulator B
  MOVE_PEN 24, 346
  PLAIN_TEXT przełącznik
  MOVE_PEN 186, 176
  PLAIN_TEXT n
  MOVE_PEN 288, 176
  PLAIN_TEXT n+1
  MOVE_PEN 398, 176
  PLAIN_TEXT n+2
  MOVE_PEN 508, 176
  PLAIN_TEXT n+3
  # direct and delayed: DR red, DB blue
  CALC_A 0
  REPEAT 2
    SET_COLOURS 4, 0
    FILLED_BAR 140+%A*220, 200, 240+%A*220, 218
    FILLED_BAR 250+%A*220, 230, 350+%A*220, 248
    FILLED_BAR 140+%A*220, 270, 240+%A*220, 288
    FILLED_BAR 250+%A*220, 270, 350+%A*220, 288
    SET_COLOURS 1, 0
    FILLED_BAR 250+%A*220, 200, 350+%A*220, 218
    FILLED_BAR 140+%A*220, 230, 240+%A*220, 248
    FILLED_BAR 140+%A*220, 300, 240+%A*220, 318
    FILLED_BAR 250+%A*220, 300, 350+%A*220, 318
    CALC_A %A+1
  END_REPEAT
  SET_COLOURS 15, 4
  CALC_A 0
  REPEAT 2
    MOVE_PEN 182+%A*220, 206
    PLAIN_TEXT DR
    MOVE_PEN 292+%A*220, 206
    PLAIN_TEXT DB
    MOVE_PEN 182+%A*220, 236
    PLAIN_TEXT DB
    MOVE_PEN 292+%A*220, 236
    PLAIN_TEXT DR
    MOVE_PEN 154+%A*220, 276
    PLAIN_TEXT DR wprost
    MOVE_PEN 260+%A*220, 276
    PLAIN_TEXT DR z linii
    MOVE_PEN 150+%A*220, 306
    PLAIN_TEXT DB z linii
    MOVE_PEN 264+%A*220, 306
    PLAIN_TEXT DB wprost
    CALC_A %A+1
  END_REPEAT
  SET_COLOURS 0, 4
  CALC_A 0
  REPEAT 2
    MOVE_PEN 162+%A*220, 346
    PLAIN_TEXT prosto
    MOVE_PEN 270+%A*220, 346
    PLAIN_TEXT na krzyż
    CALC_A %A+1
  END_REPEAT
  MOVE_PEN 24, 376
  TEXT Czerwone: DR, niebieskie: DB. Przełącznik pracuje z częstotliwością
  TEXT 7 812,5 Hz, jak przełącznik PAL; ustawia go identyfikacja SECAM.
  END_OF_PAGE

page 11
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Dekoder SECAM~
  TEXT Prawy przycisk na bloku daje jego opis, lewy prowadzi do strony o nim.
  MOVE_PEN 0, 0
  PICTURE SPSECAM.CGV
  SET_VARIABLE 1=12
  SET_VARIABLE 2=9
  SET_VARIABLE 3=10
  SET_VARIABLE 4=10
  SET_VARIABLE 5=9
  SET_VARIABLE 6=9
  SET_VARIABLE 7=13
  MOVE_PEN 50, 166
  PLAIN_TEXT FILTR
  MOVE_PEN 38, 180
  PLAIN_TEXT DZWONOWY
  MOVE_PEN 142, 174
  PLAIN_TEXT OGRANICZNIK
  MOVE_PEN 281, 93
  TEXT LINIA 64 µs
  MOVE_PEN 408, 166
  PLAIN_TEXT PRZEŁĄCZNIK
  MOVE_PEN 432, 180
  PLAIN_TEXT SECAM
  MOVE_PEN 512, 128
  PLAIN_TEXT DEMODULATOR
  MOVE_PEN 532, 142
  PLAIN_TEXT FM (R)
  MOVE_PEN 512, 204
  PLAIN_TEXT DEMODULATOR
  MOVE_PEN 532, 218
  PLAIN_TEXT FM (B)
  MOVE_PEN 608, 122
  PLAIN_TEXT R-Y
  MOVE_PEN 608, 198
  PLAIN_TEXT B-Y
  MOVE_PEN 408, 286
  PLAIN_TEXT IDENTYFIKACJA
  MOVE_PEN 432, 300
  PLAIN_TEXT SECAM
  MOVE_PEN 404, 338
  PLAIN_TEXT impulsy linii
  MOVE_PEN 260, 226
  PLAIN_TEXT wprost
  MOVE_PEN 24, 350
  TEXT Podnośna przechodzi ~filtr dzwonowy~ i ogranicznik; potem, jak w PAL,
  TEXT dwie drogi: wprost i przez linię 64 µs. Przełącznik SECAM kieruje DR
  TEXT do demodulatora R, DB do B. Demodulatory FM mają zero na wyjściu przy
  TEXT częstotliwości spoczynkowej: 4,40625 MHz (R) i 4,25 MHz (B).
  END_OF_PAGE

page 12
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Filtr dzwonowy~ 4,286 MHz
  TEXT Nadajnik osłabia podnośną SECAM przy 4,286 MHz, gdzie leży ona najczęściej
  TEXT (szarość, słabe barwy), a wzmacnia na krańcach: to ~preemfaza w.cz.~
  TEXT Przy 4,286 MHz podnośna ma około 161 mV międzyszczytowo. Filtr odbiornika
  TEXT jest odwrotny, ma kształt dzwonu: K = √(1 + (1,26 F)²) / √(1 + (16 F)²),
  TEXT gdzie F = f / 4,286 - 4,286 / f (f w MHz). Przykład, f = 4,756 MHz:
  TEXT F = 1,1097 - 0,9012 = 0,2085; 16 F = 3,34; 1,26 F = 0,263;
  TEXT K = 1,034 / 3,48 ≈ 0,30 (około -10,5 dB): filtr osłabia podnośną tyle razy,
  TEXT ile nadajnik ją podbił, i amplituda jest znów równa (krzywa z tego wzoru).
  MOVE_PEN 0, 0
  PICTURE SPWIDMO.CGV
  # the bell filter K(f), f = 3,8 ... 4,9 MHz in steps of 0,01 MHz (5 px); K = 1 at y 210
  SET_COLOURS 4, 0
  CALC_A 0
  CALC_C (3.8/4.286-4.286/3.8)
  CALC_B 370-160*SQRT(1+SQR(1.26*%C))/SQRT(1+SQR(16*%C))
  REPEAT 110
    CALC_A %A+1
    CALC_C (3.8+%A*0.01)/4.286-4.286/(3.8+%A*0.01)
    CALC_D 370-160*SQRT(1+SQR(1.26*%C))/SQRT(1+SQR(16*%C))
    LINE 35+%A*5, %B, 40+%A*5, %D
    CALC_B %D
  END_REPEAT
  SET_COLOURS 0, 4
  LINE 36, 210, 44, 210
  MOVE_PEN 8, 206
  PLAIN_TEXT K=1
  MOVE_PEN 70, 240
  PLAIN_TEXT 3,900
  MOVE_PEN 190, 190
  PLAIN_TEXT f0B 4,250
  MOVE_PEN 263, 150
  PLAIN_TEXT 4,286
  MOVE_PEN 347, 190
  PLAIN_TEXT f0R 4,406
  MOVE_PEN 361, 222
  PLAIN_TEXT PAL 4,434
  MOVE_PEN 498, 240
  PLAIN_TEXT 4,756
  MOVE_PEN 526, 300
  PLAIN_TEXT K ≈ 0,30
  MOVE_PEN 28, 378
  PLAIN_TEXT 3,8
  MOVE_PEN 228, 378
  PLAIN_TEXT 4,2
  MOVE_PEN 428, 378
  PLAIN_TEXT 4,6
  MOVE_PEN 580, 378
  PLAIN_TEXT MHz
  MOVE_PEN 180, 404
  PLAIN_TEXT zakres podnośnej SECAM 3,900 - 4,756 MHz
  END_OF_PAGE

page 13
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Identyfikacja SECAM~
  TEXT Przełącznik SECAM musi wiedzieć, która linia niesie DR, a która DB.
  TEXT Nadajnik wysyła ~sygnały identyfikacji~:
  TEXT   - w wygaszaniu pola (typowo linie 7-15 i 320-328) podnośną, która
  TEXT     w liniach DR rośnie do 4,756 MHz, a w liniach DB spada do
  TEXT     3,900 MHz; preemfaza w.cz. podbija ją na krańcach, więc na
  TEXT     oscyloskopie wygląda jak butelka,
  TEXT   - nowsza, od lat 1983 - 1984: w tylnym progu każdej linii podnośna
  TEXT     niezmodulowana, f0R lub f0B (identyfikacja liniowa).
  TEXT Układ identyfikacji porównuje je z przerzutnikiem i ustawia jego fazę.
  TEXT Przełącznik w złej fazie daje DR do demodulatora B i na odwrót: barwy
  TEXT całkiem fałszywe. Brak identyfikacji wyłącza kolor.
  # the bottles: envelope of the ident subcarrier, amplitude = 1/K(f) (not to scale)
  LINE 40, 330, 600, 330
  SET_COLOURS 4, 0
  CALC_A 0
  REPEAT 60
    CALC_B 4.406+0.350*(1-EXP(-%A/10))
    CALC_C %B/4.286-4.286/%B
    CALC_D 8*SQRT(1+SQR(16*%C))/SQRT(1+SQR(1.26*%C))
    LINE 50+%A*2, 330-%D, 50+%A*2, 330+%D
    CALC_A %A+1
  END_REPEAT
  SET_COLOURS 1, 0
  CALC_A 0
  REPEAT 60
    CALC_B 4.25-0.350*(1-EXP(-%A/10))
    CALC_C %B/4.286-4.286/%B
    CALC_D 8*SQRT(1+SQR(16*%C))/SQRT(1+SQR(1.26*%C))
    LINE 190+%A*2, 330-%D, 190+%A*2, 330+%D
    CALC_A %A+1
  END_REPEAT
  SET_COLOURS 4, 0
  CALC_A 0
  REPEAT 60
    CALC_B 4.406+0.350*(1-EXP(-%A/10))
    CALC_C %B/4.286-4.286/%B
    CALC_D 8*SQRT(1+SQR(16*%C))/SQRT(1+SQR(1.26*%C))
    LINE 330+%A*2, 330-%D, 330+%A*2, 330+%D
    CALC_A %A+1
  END_REPEAT
  SET_COLOURS 1, 0
  CALC_A 0
  REPEAT 60
    CALC_B 4.25-0.350*(1-EXP(-%A/10))
    CALC_C %B/4.286-4.286/%B
    CALC_D 8*SQRT(1+SQR(16*%C))/SQRT(1+SQR(1.26*%C))
    LINE 470+%A*2, 330-%D, 470+%A*2, 330+%D
    CALC_A %A+1
  END_REPEAT
  SET_COLOURS 0, 4
  MOVE_PEN 50, 380
  PLAIN_TEXT DR: do 4,756 MHz
  MOVE_PEN 190, 380
  PLAIN_TEXT DB: do 3,900 MHz
  MOVE_PEN 330, 380
  PLAIN_TEXT DR
  MOVE_PEN 470, 380
  PLAIN_TEXT DB
  MOVE_PEN 40, 404
  PLAIN_TEXT Linie identyfikacji na oscyloskopie: butelki (nie w skali)
  END_OF_PAGE

section 14
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Dekoder dwusystemowy~ i moduły PAL
  TEXT Odbiornik dwusystemowy ma jeden dekoder SECAM/PAL, zwykle w jednym
  TEXT układzie scalonym, ze wspólną linią opóźniającą: linia PAL 63,943 µs
  TEXT działa też w SECAM, bo tam faza podnośnej nie ma znaczenia. Układ sam
  TEXT rozpoznaje system po identyfikacji: sprawdza, czy jest burst
  TEXT o fazie przemiennej (PAL), czy podnośne f0R i f0B na przemian (SECAM),
  TEXT i włącza właściwą drogę. Gdy nie znajdzie żadnej, wyłącza kolor.
  TEXT
  TEXT Odbiornik tylko SECAM pokazuje audycję PAL czarno-biało: jego
  TEXT identyfikacja nie widzi podnośnych SECAM. Po zmianie systemu w Polsce
  TEXT dokładano do takich odbiorników (także radzieckich) ~moduł PAL~:
  TEXT płytkę z dekoderem PAL, kwarcem 4,43 MHz i linią opóźniającą PAL.
  TEXT
  TEXT Odbiornik tylko PAL pokazuje SECAM czarno-biało. Zachodni odbiornik
  TEXT PAL normy B/G daje w Polsce po przejściu na PAL barwny obraz, ale bez
  TEXT dźwięku: fonia jest 6,5 MHz nad wizją, a jego filtr przepuszcza 5,5 MHz.
  TEXT
  TEXT Przykład z serwisu: odbiornik dwusystemowy daje kolor z TVP w PAL, ale
  TEXT nagranie SECAM z magnetowidu jest czarno-białe. Linia opóźniająca
  TEXT i inne części wspólne są dobre, skoro PAL działa; winna jest droga
  TEXT SECAM: filtr dzwonowy, demodulatory FM albo identyfikacja SECAM.
  END_OF_PAGE

page 15
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Typowy układ~ dekodera dwusystemowego lat 90.
  TEXT Rozwiązanie typowe dla odbiorników sprzedawanych w Polsce, nie jeden
  TEXT model. PK1 - PK6 to ~punkty kontrolne~. Prawy przycisk objaśnia element,
  TEXT lewy prowadzi do strony o nim.
  MOVE_PEN 0, 20
  PICTURE SPUKLAD.CGV
  SET_VARIABLE 1=6
  SET_VARIABLE 2=12
  SET_VARIABLE 3=5
  SET_VARIABLE 4=7
  SET_VARIABLE 5=14
  SET_VARIABLE 6=16
  SET_VARIABLE 7=16
  SET_VARIABLE 8=16
  SET_VARIABLE 9=16
  SET_VARIABLE 10=16
  SET_VARIABLE 11=16
  MOVE_PEN 88, 156
  PLAIN_TEXT FILTR PAL
  MOVE_PEN 88, 166
  PLAIN_TEXT 4,43 MHz
  MOVE_PEN 110, 267
  PLAIN_TEXT FILTR
  MOVE_PEN 98, 277
  PLAIN_TEXT DZWONOWY
  MOVE_PEN 94, 287
  PLAIN_TEXT 4,286 MHz
  MOVE_PEN 282, 89
  PLAIN_TEXT LINIA ≈ 63,943 µs
  MOVE_PEN 250, 200
  TEXT UKŁAD SCALONY
  MOVE_PEN 250, 216
  TEXT DEKODERA PAL/SECAM
  MOVE_PEN 308, 360
  PLAIN_TEXT kwarc 4,43 MHz
  MOVE_PEN 408, 338
  PLAIN_TEXT impulsy linii
  MOVE_PEN 16, 234
  PLAIN_TEXT PK1
  MOVE_PEN 10, 206
  PLAIN_TEXT we
  MOVE_PEN 193, 290
  PLAIN_TEXT PK2
  MOVE_PEN 448, 110
  PLAIN_TEXT PK3
  MOVE_PEN 520, 158
  PLAIN_TEXT PK4 R-Y
  MOVE_PEN 520, 208
  PLAIN_TEXT PK5 B-Y
  MOVE_PEN 520, 268
  PLAIN_TEXT PK6 7,8 kHz
  MOVE_PEN 24, 384
  TEXT Typowo: na PK1 pełny sygnał wizji około 1 V międzyszczytowo, burst PAL
  TEXT około 300 mV. Pozostałe amplitudy podaje instrukcja serwisowa; ważny
  TEXT jest kształt oscylogramów (następna strona).
  END_OF_PAGE

page 16
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Oscylogramy~ w punktach kontrolnych
  TEXT Pasy barwne z generatora; oscyloskop wyzwalany liniami. Nie w skali.
  RECTANGLE 30, 62, 310, 172
  RECTANGLE 330, 62, 610, 172
  RECTANGLE 30, 192, 310, 302
  RECTANGLE 330, 192, 610, 302
  RECTANGLE 30, 322, 310, 412
  RECTANGLE 330, 322, 610, 412
  # PK1: one line of colour bars with sync and burst (PAL)
  SET_COLOURS 1, 0
  LINE 40, 140, 52, 140
  LINE 52, 140, 52, 160
  LINE 52, 160, 64, 160
  LINE 64, 160, 64, 140
  CALC_A 0
  CALC_B 140
  REPEAT 14
    CALC_A %A+1
    CALC_C 140-6*SIN(%A*1.6)
    LINE 66+%A, %B, 67+%A, %C
    CALC_B %C
  END_REPEAT
  LINE 81, 140, 90, 140
  # the bars: Y of each bar and the subcarrier envelope √(U² + V²), 50 px = 1;
  # white and black carry no subcarrier
  LINE 90, 90, 116, 90
  CALC_A 0
  REPEAT 13
    LINE 116+%A*2, 95.7-22.4*COS(%A*3.14159), 116+%A*2+2, 95.7+22.4*COS(%A*3.14159)
    CALC_A %A+1
  END_REPEAT
  CALC_A 0
  REPEAT 13
    LINE 142+%A*2, 105-31.6*COS(%A*3.14159), 142+%A*2+2, 105+31.6*COS(%A*3.14159)
    CALC_A %A+1
  END_REPEAT
  CALC_A 0
  REPEAT 13
    LINE 168+%A*2, 110.7-29.5*COS(%A*3.14159), 168+%A*2+2, 110.7+29.5*COS(%A*3.14159)
    CALC_A %A+1
  END_REPEAT
  CALC_A 0
  REPEAT 13
    LINE 194+%A*2, 119.3-29.5*COS(%A*3.14159), 194+%A*2+2, 119.3+29.5*COS(%A*3.14159)
    CALC_A %A+1
  END_REPEAT
  CALC_A 0
  REPEAT 13
    LINE 220+%A*2, 125-31.6*COS(%A*3.14159), 220+%A*2+2, 125+31.6*COS(%A*3.14159)
    CALC_A %A+1
  END_REPEAT
  CALC_A 0
  REPEAT 13
    LINE 246+%A*2, 134.3-22.4*COS(%A*3.14159), 246+%A*2+2, 134.3+22.4*COS(%A*3.14159)
    CALC_A %A+1
  END_REPEAT
  LINE 272, 140, 298, 140
  # PK2: the SECAM subcarrier after the bell filter, an even amplitude
  SET_COLOURS 4, 0
  CALC_A 0
  CALC_B 117
  REPEAT 130
    CALC_A %A+1
    CALC_C 117-30*SIN(%A*(0.9+0.4*SIN(%A/20)))
    LINE 338+%A*2, %B, 340+%A*2, %C
    CALC_B %C
  END_REPEAT
  # PK3: the delay line carries the chroma only: subcarrier envelopes of the bars,
  # amplitude = √(U² + V²): yellow 0,45, cyan 0,63, green 0,59, magenta 0,59, red 0,63, blue 0,45
  SET_COLOURS 1, 0
  LINE 40, 247, 72, 247
  LINE 264, 247, 300, 247
  CALC_A 0
  REPEAT 16
    LINE 72+%A*2, 247-31*COS(%A*3.14159), 72+%A*2+2, 247+31*COS(%A*3.14159)
    CALC_A %A+1
  END_REPEAT
  CALC_A 0
  REPEAT 16
    LINE 104+%A*2, 247-44*COS(%A*3.14159), 104+%A*2+2, 247+44*COS(%A*3.14159)
    CALC_A %A+1
  END_REPEAT
  CALC_A 0
  REPEAT 16
    LINE 136+%A*2, 247-41*COS(%A*3.14159), 136+%A*2+2, 247+41*COS(%A*3.14159)
    CALC_A %A+1
  END_REPEAT
  CALC_A 0
  REPEAT 16
    LINE 168+%A*2, 247-41*COS(%A*3.14159), 168+%A*2+2, 247+41*COS(%A*3.14159)
    CALC_A %A+1
  END_REPEAT
  CALC_A 0
  REPEAT 16
    LINE 200+%A*2, 247-44*COS(%A*3.14159), 200+%A*2+2, 247+44*COS(%A*3.14159)
    CALC_A %A+1
  END_REPEAT
  CALC_A 0
  REPEAT 16
    LINE 232+%A*2, 247-31*COS(%A*3.14159), 232+%A*2+2, 247+31*COS(%A*3.14159)
    CALC_A %A+1
  END_REPEAT
  # PK4: R-Y of the bars: 0, 0,114, -0,701, -0,587, 0,587, 0,701, -0,114, 0 (40 px = 1)
  SET_COLOURS 4, 0
  LINE 340, 247, 372, 247
  LINE 372, 247-4.6, 404, 247-4.6
  LINE 404, 247+28, 436, 247+28
  LINE 436, 247+23.5, 468, 247+23.5
  LINE 468, 247-23.5, 500, 247-23.5
  LINE 500, 247-28, 532, 247-28
  LINE 532, 247+4.6, 564, 247+4.6
  LINE 564, 247, 600, 247
  # PK5: B-Y of the bars: 0, -0,886, 0,299, -0,587, 0,587, -0,299, 0,886, 0 (40 px = 1)
  SET_COLOURS 1, 0
  LINE 40, 367, 72, 367
  LINE 72, 367+35.4, 104, 367+35.4
  LINE 104, 367-12, 136, 367-12
  LINE 136, 367+23.5, 168, 367+23.5
  LINE 168, 367-23.5, 200, 367-23.5
  LINE 200, 367+12, 232, 367+12
  LINE 232, 367-35.4, 264, 367-35.4
  LINE 264, 367, 300, 367
  # PK6: the square wave of the switch, 128 µs a period
  SET_COLOURS 0, 4
  CALC_A 0
  REPEAT 8
    CALC_B 367-15*COS(%A*3.14159265)
    LINE 340+%A*32, %B, 372+%A*32, %B
    LINE 372+%A*32, 352, 372+%A*32, 382
    CALC_A %A+1
  END_REPEAT
  SET_COLOURS 0, 4
  MOVE_PEN 30, 52
  PLAIN_TEXT PK1: sygnał wizji z burstem, ok. 1 V
  MOVE_PEN 330, 52
  PLAIN_TEXT PK2: podnośna SECAM, równa amplituda
  MOVE_PEN 30, 182
  PLAIN_TEXT PK3: z linii, sama chrominancja
  MOVE_PEN 330, 182
  PLAIN_TEXT PK4: R-Y, pasy
  MOVE_PEN 30, 312
  PLAIN_TEXT PK5: B-Y, pasy
  MOVE_PEN 330, 312
  PLAIN_TEXT PK6: prostokąt 7,8 kHz, okres 128 µs
  MOVE_PEN 24, 416
  PLAIN_TEXT Przykład: na PK4 pas czerwony 0,701, błękitny -0,701 - równe i przeciwne.
  END_OF_PAGE

page 17
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Pomiary i regulacja dekodera~
  TEXT Przyrządy: generator pasów barwnych PAL i SECAM, oscyloskop, wobulator.
  TEXT Rdzenie obraca się narzędziem izolacyjnym, nie metalowym wkrętakiem.
  TEXT
  TEXT Droga PAL:
  TEXT  1. Pasy PAL na wejściu; na PK1 sygnał około 1 V z burstem około 300 mV.
  TEXT  2. PK6: prostokąt o okresie 128 µs; kolor ma się włączać pewnie.
  TEXT  3. Linia opóźniająca: oscyloskop na PK4, obraz na ekranie. Cewką
  TEXT     (faza) i potencjometrem (tłumienie) przy linii ustawić tak, aby
  TEXT     znikły żaluzje, a poziomy pasów na PK4 nie były podwójne.
  TEXT Droga SECAM:
  TEXT  4. Filtr dzwonowy: wobulator 3,8 - 4,8 MHz na PK1, oscyloskop na PK2;
  TEXT     rdzeniem ustawić szczyt krzywej na znaczniku 4,286 MHz.
  TEXT  5. Demodulatory FM: obraz szary lub czarno-biały w SECAM (podnośne
  TEXT     spoczynkowe 4,40625 i 4,25 MHz). Rdzeniem demodulatora R ustawić
  TEXT     na PK4 ten sam poziom co w wygaszaniu, tak samo B na PK5:
  TEXT     szarości nie mogą mieć zabarwienia.
  TEXT  6. Pasy SECAM: na PK4 i PK5 schodki jak na poprzedniej stronie,
  TEXT     bez zamiany barw; sygnał bez podnośnej ma wyłączyć kolor.
  TEXT
  TEXT Przykład: szarość różowa w SECAM, w PAL poprawna - odstrojony
  TEXT demodulator R (punkt 5), nie linia opóźniająca (wspólna).
  END_OF_PAGE

page 18
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Uszkodzenia dekodera SECAM/PAL~
  TEXT
  SET_COLOURS 4, 0
  TEXT objaw                   blok                   co zmierzyć
  SET_COLOURS 0, 4
  SET_COLOURS 0, 4
  TEXT brak koloru tylko       generator 4,43 MHz,    kwarc, PK6, burst
  TEXT w PAL                   identyfikacja PAL      na PK1
  SET_COLOURS 1, 4
  TEXT brak koloru tylko       filtr dzwonowy,        PK2, PK6
  TEXT w SECAM                 identyfikacja SECAM
  SET_COLOURS 0, 4
  TEXT brak koloru w obu       wspólne: wejście,      PK1, PK6, zasilanie
  TEXT systemach               wyłącznik koloru       układu scalonego
  SET_COLOURS 1, 4
  TEXT żaluzje na barwnych     linia opóźniająca:     PK3, PK4; regulacja
  TEXT polach (PAL)            tłumienie, faza        linii (strona 17)
  SET_COLOURS 0, 4
  TEXT twarze zielonkawe (PAL) przełącznik PAL        PK6, identyfikacja
  SET_COLOURS 1, 4
  TEXT barwy zamienione        przełącznik SECAM,     PK6, sygnały
  TEXT w SECAM                 identyfikacja          identyfikacji
  SET_COLOURS 0, 4
  TEXT zabarwione szarości     demodulator FM R       PK4, PK5 przy
  TEXT w SECAM                 lub B odstrojony       szarym obrazie
  SET_COLOURS 1, 4
  TEXT brak jednej barwy       demodulator,           PK4 lub PK5
  TEXT (np. tylko R-Y)         wyjście R-Y lub B-Y
  SET_COLOURS 0, 4
  TEXT szum barwny w polach    filtr dzwonowy         PK2 (równa
  TEXT nasyconych (SECAM)      odstrojony             amplituda?)
  SET_COLOURS 1, 4
  TEXT PAL czarno-biały        odbiornik tylko SECAM  sprawdzić system;
  TEXT w starym odbiorniku                            moduł PAL
  SET_COLOURS 0, 4
  TEXT
  TEXT Zasada: usterka w jednym systemie - droga tego systemu; w obu - części
  TEXT wspólne. Najpierw PK1, potem po kolei do wyjść PK4 i PK5.
  END_OF_PAGE

page 19
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Zapamiętaj~
  TEXT
  TEXT  1. Polska: SECAM III B od 1971 r., w połowie lat 90. PAL (najpierw
  TEXT     TVP2, wszystkie programy do 1995 r.); odbiorniki dwusystemowe.
  TEXT  2. PAL: podnośna 4,43361875 MHz, faza V odwracana co linię, burst
  TEXT     135° i 225°. Błąd fazy daje tylko spadek nasycenia (cosinus).
  TEXT  3. Linia PAL: około 63,943 µs = 283,5 okresu podnośnej (567 połówek);
  TEXT     suma daje 2V, różnica 2U.
  TEXT  4. Przełącznik PAL: 7 812,5 Hz; zła faza - twarze zielonkawe.
  TEXT     Żaluzje: linie nie uśredniają się (linia opóźniająca, jej regulacja).
  TEXT  5. SECAM: DR = -1,902 (R-Y) i DB = 1,505 (B-Y) na przemian, FM;
  TEXT     f0R = 4,40625 MHz (282 fH), f0B = 4,25 MHz (272 fH), 3,900 - 4,756 MHz.
  TEXT  6. Filtr dzwonowy 4,286 MHz odwraca preemfazę w.cz. nadajnika;
  TEXT     przy 4,756 MHz przepuszcza około 0,30.
  TEXT  7. Linia 64 µs i przełącznik SECAM dają w każdej linii DR i DB.
  TEXT  8. Identyfikacja: PAL - faza burstu; SECAM - butelki w wygaszaniu
  TEXT     pola (DR do 4,756, DB do 3,900 MHz) lub podnośne w tylnym progu.
  TEXT  9. Usterka w jednym systemie: jego droga; w obu: części wspólne.
  END_OF_PAGE
