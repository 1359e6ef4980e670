# BLOK P.CZ.: the IF strip, in four sections: why an IF, the response and its traps,
# how the strip works in a real set, alignment and faults.
# style: strict

section 1
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Blok p.cz.~ - wzmacniacz częstotliwości pośredniej
  TEXT
  TEXT Głowica przemienia każdy odbierany kanał na tę samą częstotliwość:
  TEXT ~częstotliwość pośrednią~. Nośna wizji ma zawsze 38 MHz, fonii 31,5 MHz.
  TEXT Wzmacniacz pracujący na stałej częstotliwości może mieć starannie
  TEXT ukształtowane pasmo i duże wzmocnienie, bez przestrajania.
  TEXT
  TEXT Zadania bloku p.cz.:
  TEXT   - wzmocnić słaby sygnał z głowicy do poziomu potrzebnego detektorowi,
  TEXT   - nadać torowi wizji właściwą ~charakterystykę p.cz.~ (zbocze Nyquista),
  TEXT   - stłumić nośne kanałów sąsiednich (~pułapki~), osłabić własną fonię,
  TEXT   - wytworzyć napięcia ARW i ARCz dla głowicy,
  TEXT   - odzyskać w detektorze sygnał wizji i fonię różnicową 6,5 MHz.
  MOVE_PEN 24, 222
  TEXT Poziom sygnału za kolejnymi stopniami toru (nie w skali):
  SET_COLOURS 1, 4
  FILLED_BAR 68, 350, 108, 380
  FILLED_BAR 188, 310, 228, 380
  FILLED_BAR 428, 250, 468, 380
  SET_COLOURS 4, 0
  FILLED_BAR 308, 340, 348, 380
  SET_COLOURS 0, 4
  LINE 40, 380, 600, 380
  LINE 108, 300, 178, 300
  LINE 172, 296, 178, 300
  LINE 172, 304, 178, 300
  LINE 228, 300, 298, 300
  LINE 292, 296, 298, 300
  LINE 292, 304, 298, 300
  LINE 348, 300, 418, 300
  LINE 412, 296, 418, 300
  LINE 412, 304, 418, 300
  LINE 468, 300, 538, 300
  LINE 532, 296, 538, 300
  LINE 532, 304, 538, 300
  MOVE_PEN 60, 386
  TEXT głowica
  MOVE_PEN 168, 386
  TEXT wzmacniacz
  TEXT   wstępny
  MOVE_PEN 292, 386
  TEXT filtr OFP
  MOVE_PEN 408, 386
  TEXT wzmacniacz
  TEXT   p.cz.
  MOVE_PEN 544, 292
  TEXT detektor
  MOVE_PEN 296, 400
  TEXT (strata)
  END_OF_PAGE

page 2
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT Skąd się biorą 38 MHz i 31,5 MHz
  TEXT
  TEXT ~Heterodyna~ głowicy drga o 38 MHz powyżej nośnej wizji odbieranego
  TEXT kanału, a na wyjście głowicy przechodzi różnica częstotliwości:
  TEXT                         fp = fh - f
  TEXT Przykład: kanał R8 (190 - 198 MHz), heterodyna 229,25 MHz.
  TEXT   nośna wizji 191,25 MHz daje 229,25 - 191,25 = 38 MHz,
  TEXT   nośna fonii 197,75 MHz daje 229,25 - 197,75 = 31,5 MHz.
  TEXT Kanał 30 (UHF): wizja 543,25 MHz, heterodyna 581,25 MHz - wynik ten sam.
  TEXT
  TEXT Heterodyna leży nad sygnałem, więc widmo jest odwrócone: fonia, w kanale
  TEXT o 6,5 MHz wyżej od wizji, w p.cz. leży o 6,5 MHz niżej. Podnośna koloru
  TEXT PAL (4,43 MHz nad wizją) trafia na 38 - 4,43 = 33,57 MHz.
  # channel R8 above, the IF below; 1 MHz = 50 px on both axes
  LINE 120, 290, 600, 290
  LINE 120, 380, 600, 380
  LINE 120, 286, 120, 294
  LINE 520, 286, 520, 294
  SET_COLOURS 4, 0
  LINE 182, 290, 182, 246
  LINE 178, 252, 182, 246
  LINE 186, 252, 182, 246
  LINE 520, 380, 520, 336
  LINE 516, 342, 520, 336
  LINE 524, 342, 520, 336
  LINE 182, 294, 520, 332
  SET_COLOURS 1, 0
  LINE 508, 290, 508, 262
  LINE 504, 268, 508, 262
  LINE 512, 268, 508, 262
  LINE 195, 380, 195, 352
  LINE 191, 358, 195, 352
  LINE 199, 358, 195, 352
  LINE 508, 294, 195, 348
  SET_COLOURS 0, 4
  LINE 298, 380, 298, 362
  MOVE_PEN 24, 284
  TEXT kanał R8
  MOVE_PEN 24, 374
  TEXT p.cz.
  MOVE_PEN 140, 228
  TEXT wizja 191,25
  MOVE_PEN 448, 244
  TEXT fonia 197,75
  MOVE_PEN 104, 296
  TEXT 190
  MOVE_PEN 508, 296
  TEXT 198 MHz
  MOVE_PEN 179, 386
  TEXT 31,5
  MOVE_PEN 278, 386
  TEXT 33,57
  MOVE_PEN 512, 386
  TEXT 38 MHz
  MOVE_PEN 24, 404
  TEXT Wizja (czerwona) i fonia (niebieska) zamieniają się miejscami.
  END_OF_PAGE

page 3
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Schemat blokowy toru p.cz.~
  MOVE_PEN 0, 0
  PICTURE PCZSCHEM.CGV
  MOVE_PEN 28, 118
  TEXT Głowica
  TEXT  w.cz.
  MOVE_PEN 136, 118
  TEXT Wzmacniacz
  TEXT  wstępny
  MOVE_PEN 260, 125
  TEXT Filtr OFP
  MOVE_PEN 376, 118
  TEXT Wzmacniacz
  TEXT   p.cz.
  MOVE_PEN 504, 118
  TEXT Detektor
  TEXT  wizji
  MOVE_PEN 404, 245
  TEXT ARW
  MOVE_PEN 400, 62
  TEXT ARCz
  MOVE_PEN 120, 52
  TEXT napięcie ARCz do heterodyny
  MOVE_PEN 120, 266
  TEXT ARW głowicy (opóźniona)
  MOVE_PEN 340, 324
  TEXT impulsy powrotu linii
  MOVE_PEN 544, 276
  TEXT wizja i
  MOVE_PEN 544, 290
  TEXT fonia
  MOVE_PEN 544, 304
  TEXT 6,5 MHz
  MOVE_PEN 24, 346
  TEXT Kolejność bloków: głowica, wzmacniacz wstępny, filtr OFP, wzmacniacz p.cz.
  TEXT z ARW, detektor wizji. W odbiornikach lat 90. wzmacniacz p.cz., detektor,
  TEXT ARW i ARCz mieszczą się w jednym układzie scalonym.
  TEXT Prawy przycisk objaśnia blok. Lewy na głowicy, wzmacniaczu wstępnym,
  TEXT filtrze, wzmacniaczu p.cz., detektorze lub ARW prowadzi do ich strony.
  SET_VARIABLE 1=2
  SET_VARIABLE 2=7
  SET_VARIABLE 3=7
  SET_VARIABLE 4=10
  SET_VARIABLE 5=9
  SET_VARIABLE 6=8
  END_OF_PAGE

section 4
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Charakterystyka p.cz.~ - które częstotliwości przechodzą
  TEXT Pasmo wizji 6 MHz leży w p.cz. od 38 MHz w dół do 32 MHz, bo widmo
  TEXT jest odwrócone. Wzmacniacz przepuszcza je równo, a poza nim tłumi.
  MOVE_PEN 0, 0
  PICTURE PCZCHAR.CGV
  MOVE_PEN 56, 96
  TEXT wzmocnienie
  MOVE_PEN 4, 124
  TEXT 100 %
  MOVE_PEN 12, 224
  TEXT 50 %
  MOVE_PEN 290, 112
  TEXT pasmo wizji
  MOVE_PEN 470, 196
  TEXT zbocze Nyquista
  MOVE_PEN 112, 282
  TEXT półka fonii
  MOVE_PEN 512, 296
  TEXT pułapki
  MOVE_PEN 122, 336
  TEXT 30
  MOVE_PEN 174, 336
  TEXT 31,5
  MOVE_PEN 253, 336
  TEXT 33,57
  MOVE_PEN 442, 336
  TEXT 38
  MOVE_PEN 494, 336
  TEXT 39,5
  MOVE_PEN 562, 336
  TEXT 41
  MOVE_PEN 596, 336
  TEXT MHz
  MOVE_PEN 24, 358
  TEXT Nośna wizji 38 MHz leży na ~zboczu Nyquista~, typowo w jego połowie
  TEXT (50 %, około -6 dB). Fonia 31,5 MHz stoi na niskiej ~półce fonii~.
  TEXT Oś częstotliwości w skali, wysokość krzywej nie w skali. Prawy
  TEXT przycisk objaśnia części krzywej.
  END_OF_PAGE

page 5
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT Dlaczego ~zbocze Nyquista~?
  TEXT Nadajnik wysyła obie wstęgi boczne tylko dla częstotliwości wizji do
  TEXT 0,75 MHz (~wstęga szczątkowa~); wyższe mają tylko jedną wstęgę. Przy
  TEXT płaskiej charakterystyce niskie częstotliwości miałyby na detektorze
  TEXT podwójną amplitudę (linia szara). Zbocze opada liniowo od 37,25 do
  TEXT 38,75 MHz: ile traci jedna wstęga, tyle zyskuje druga, suma - 100 %.
  TEXT Przykład: 0,5 MHz daje w p.cz. 37,5 MHz (wzmocnienie 83 %) i 38,5 MHz
  TEXT (17 %), razem 100 %. 2 MHz daje tylko 36 MHz, na płaskiej części: 100 %.
  TEXT Czerwona - wstęga pełna, niebieska - szczątkowa, czarna - suma.
  # without the slope: 200 % up to 0.75 MHz, 100 % above
  SET_COLOURS 8, 0
  LINE 80, 170, 200, 170
  LINE 200, 170, 200, 280
  # the two sidebands through the slope, video frequency 0..3 MHz, x = 80 + v * 160
  CALC_A 0
  CALC_B 390-55*(ABS(0.5)-ABS(-0.5)+1)
  CALC_C 390-55*(ABS(0.5)-ABS(-0.5)+1)
  REPEAT 60
    CALC_A %A+1
    CALC_D 390-55*(ABS(0.5+%A/30)-ABS(%A/30-0.5)+1)
    SET_COLOURS 4, 0
    LINE 72+%A*8, %B, 80+%A*8, %D
    CALC_B %D
    CALC_D 390-55*(ABS(0.5-%A/30)-ABS(-0.5-%A/30)+1)
    SET_COLOURS 1, 0
    LINE 72+%A*8, %C, 80+%A*8, %D
    CALC_C %D
  END_REPEAT
  SET_COLOURS 0, 4
  LINE 80, 280, 560, 280
  LINE 80, 390, 600, 390
  LINE 80, 390, 80, 160
  LINE 76, 170, 80, 170
  LINE 76, 335, 80, 335
  LINE 200, 390, 200, 394
  LINE 320, 390, 320, 394
  LINE 560, 390, 560, 394
  MOVE_PEN 24, 164
  TEXT 200 %
  MOVE_PEN 24, 274
  TEXT 100 %
  MOVE_PEN 32, 329
  TEXT 50 %
  MOVE_PEN 212, 164
  TEXT bez zbocza
  MOVE_PEN 380, 260
  TEXT suma obu wstęg
  MOVE_PEN 76, 396
  TEXT 0
  MOVE_PEN 184, 396
  TEXT 0,75
  MOVE_PEN 308, 396
  TEXT 1,5
  MOVE_PEN 552, 396
  TEXT 3 MHz
  MOVE_PEN 208, 410
  TEXT częstotliwość w sygnale wizji
  END_OF_PAGE

page 6
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Pułapki~ - gdzie trafiają nośne sąsiednich kanałów
  TEXT Kanały leżą co 8 MHz. Nośna wizji kanału wyższego (n+1) leży 8 MHz nad
  TEXT naszą wizją, więc w p.cz. daje 38 - 8 = 30 MHz. Fonia kanału niższego
  TEXT (n-1) leży 1,5 MHz pod naszą wizją: w p.cz. 38 + 1,5 = 39,5 MHz.
  TEXT Między R1 i R2 jest przerwa 56,5 - 58 MHz: fonia R1 (56,25 MHz) leży
  TEXT tylko 59,25 - 56,25 = 3 MHz pod wizją R2 i daje 38 + 3 = 41 MHz.
  TEXT Stąd ~pułapki~ p.cz. na 30, 39,5 i 41 MHz. Prawy przycisk - opis nośnej.
  MOVE_PEN 0, 0
  PICTURE PCZKANAL.CGV
  # the carriers the traps remove, in red over the picture's arrows
  SET_COLOURS 4, 0
  LINE 140, 230, 140, 196
  LINE 136, 202, 140, 196
  LINE 144, 202, 140, 196
  LINE 520, 230, 520, 178
  LINE 516, 184, 520, 178
  LINE 524, 184, 520, 178
  LINE 80, 380, 80, 336
  LINE 76, 342, 80, 336
  LINE 84, 342, 80, 336
  SET_COLOURS 0, 4
  MOVE_PEN 70, 136
  TEXT kanał n-1
  MOVE_PEN 270, 136
  TEXT kanał n
  MOVE_PEN 480, 136
  TEXT kanał n+1
  MOVE_PEN 112, 160
  TEXT -1,5
  MOVE_PEN 196, 160
  TEXT 0
  MOVE_PEN 424, 178
  TEXT +6,5
  MOVE_PEN 528, 160
  TEXT +8 MHz
  MOVE_PEN 8, 216
  PLAIN_TEXT w.cz.
  MOVE_PEN 8, 236
  TEXT w p.cz.
  MOVE_PEN 124, 236
  TEXT 39,5
  MOVE_PEN 192, 236
  TEXT 38
  MOVE_PEN 444, 236
  TEXT 31,5
  MOVE_PEN 512, 236
  TEXT 30 MHz
  MOVE_PEN 24, 300
  TEXT R1
  MOVE_PEN 300, 290
  TEXT R2
  MOVE_PEN 60, 300
  TEXT 56,25
  MOVE_PEN 184, 300
  TEXT 59,25 MHz
  MOVE_PEN 92, 340
  TEXT przerwa
  MOVE_PEN 8, 366
  PLAIN_TEXT w.cz.
  MOVE_PEN 8, 386
  TEXT w p.cz.
  MOVE_PEN 72, 386
  TEXT 41
  MOVE_PEN 192, 386
  TEXT 38
  MOVE_PEN 444, 386
  TEXT 31,5 MHz
  MOVE_PEN 24, 410
  TEXT Na czerwono - nośne, które tłumią pułapki. Oś w skali: 1 MHz = 40 punktów.
  END_OF_PAGE

page 7
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Filtr OFP~ i wzmacniacz wstępny
  TEXT
  TEXT W starszych odbiornikach charakterystykę p.cz. tworzyło kilka obwodów
  TEXT LC i pułapek (pułapka 31,5 MHz obniżała fonię do półki),
  TEXT strojonych rdzeniami według wobuloskopu.
  TEXT ~Filtr OFP~ (z akustyczną falą powierzchniową) ma ją zapisaną na stałe
  TEXT w elektrodach na płytce piezoelektrycznej. Przetwornik wejściowy
  TEXT zamienia napięcie w falę, która biegnie po powierzchni płytki; drugi
  TEXT przetwornik zamienia ją z powrotem w napięcie. Długości palców ustalają,
  TEXT które częstotliwości przejdą - łącznie ze zboczem Nyquista i pułapkami.
  TEXT Filtra nie trzeba stroić, ale ma on duże straty, dlatego przed nim
  TEXT stoi ~wzmacniacz wstępny p.cz.~ (jeden tranzystor), a za nim główny
  TEXT wzmacniacz z ARW. Prawy przycisk objaśnia części filtra.
  MOVE_PEN 0, 0
  PICTURE PCZOFP.CGV
  MOVE_PEN 224, 220
  TEXT wejście
  MOVE_PEN 434, 220
  TEXT wyjście
  MOVE_PEN 272, 276
  TEXT fala
  MOVE_PEN 272, 306
  TEXT akustyczna
  SET_COLOURS 4, 0
  LINE 282, 296, 354, 296
  LINE 348, 292, 354, 296
  LINE 348, 300, 354, 296
  SET_COLOURS 0, 4
  MOVE_PEN 100, 346
  TEXT tłumik
  MOVE_PEN 488, 346
  TEXT tłumik
  MOVE_PEN 228, 344
  TEXT płytka piezoelektryczna
  MOVE_PEN 24, 396
  TEXT Rysunek nie w skali.
  END_OF_PAGE

section 8
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~ARW~ - automatyczna regulacja wzmocnienia
  TEXT Sygnał z anteny bywa słaby albo bardzo silny, a detektor potrzebuje
  TEXT stałego poziomu: inaczej zmieniałby się kontrast, a silny sygnał
  TEXT przesterowałby wzmacniacz. Zakres regulacji wzmacniacza p.cz. wynosi
  TEXT typowo 64 dB, czyli napięcie może się zmieniać około 1600 razy
  TEXT (20 log 1600 ≈ 64 dB).
  TEXT ~ARW kluczowana~: przy modulacji negatywnej stały, największy poziom
  TEXT nośnej mają szczyty impulsów synchronizacji. ARW mierzy go zwykle tylko
  TEXT w chwilach impulsów powrotu linii, więc treść obrazu i zakłócenia
  TEXT między impulsami nie zmieniają wzmocnienia.
  TEXT ~ARW opóźniona~: przy słabym sygnale głowica pracuje z pełnym
  TEXT wzmocnieniem (najmniej szumu); jej wzmocnienie ARW obniża dopiero
  TEXT wtedy, gdy wzmocnienie p.cz. już zmalało.
  # detector level against the aerial level: rising, then held by the AGC
  LINE 100, 400, 580, 400
  LINE 100, 400, 100, 224
  SET_COLOURS 4, 0
  CALC_A 0
  CALC_B 400
  REPEAT 48
    CALC_A %A+1
    CALC_C 400-150*(1-EXP(-%A/6))
    LINE 100+(%A-1)*10, %B, 100+%A*10, %C
    CALC_B %C
  END_REPEAT
  SET_COLOURS 0, 4
  MOVE_PEN 108, 224
  TEXT poziom na detektorze
  MOVE_PEN 380, 406
  TEXT sygnał z anteny (log)
  MOVE_PEN 300, 268
  TEXT poziom stały dzięki ARW
  SET_COLOURS 8, 0
  LINE 100, 400, 300, 240
  SET_COLOURS 0, 4
  MOVE_PEN 306, 226
  TEXT bez ARW
  END_OF_PAGE

page 9
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Detektor wizji~
  TEXT Detektor odzyskuje obwiednię zmodulowanej nośnej, czyli sygnał wizji.
  TEXT Prosty detektor to dioda z filtrem RC; w układach scalonych pracuje
  TEXT ~detektor synchroniczny~, który mnoży sygnał przez nośną 38 MHz
  TEXT odtworzoną w obwodzie 38 MHz i daje mniej zniekształceń.
  TEXT Przy modulacji negatywnej szczyty obwiedni to impulsy synchronizacji.
  # a carrier modulated by one line: sync at 100 %, blanking 75 %, then a ramp to white 10 %
  SET_COLOURS 1, 0
  CALC_A 0
  REPEAT 15
    LINE 40+%A*4, 190, 40+%A*4, 330
    CALC_A %A+1
  END_REPEAT
  REPEAT 10
    LINE 40+%A*4, 208, 40+%A*4, 312
    CALC_A %A+1
  END_REPEAT
  CALC_B 0
  REPEAT 115
    CALC_C 70*(0.75-0.65*%B/115)
    LINE 40+%A*4, 260-%C, 40+%A*4, 260+%C
    CALC_A %A+1
    CALC_B %B+1
  END_REPEAT
  SET_COLOURS 4, 0
  LINE 40, 190, 98, 190
  LINE 98, 190, 98, 208
  LINE 98, 208, 138, 208
  LINE 138, 208, 598, 253
  SET_COLOURS 0, 4
  LINE 30, 260, 610, 260
  MOVE_PEN 30, 336
  TEXT synchronizacja 100 %
  MOVE_PEN 110, 176
  TEXT wygaszanie 75 %
  MOVE_PEN 500, 226
  TEXT biel 10 %
  MOVE_PEN 24, 362
  TEXT Czerwona linia - obwiednia, czyli sygnał na wyjściu detektora.
  TEXT Obie nośne mieszają się w detektorze i dają ich różnicę: 38 - 31,5 =
  TEXT 6,5 MHz, czyli fonię różnicową, którą dalej odbiera tor fonii.
  TEXT Dlatego fonia musi dojść do detektora słabsza niż wizja (półka fonii).
  END_OF_PAGE

page 10
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT Typowy układ p.cz. odbiorników sprzedawanych w Polsce w latach 90.
  TEXT Tranzystor wstępny, filtr OFP i jeden układ scalony p.cz.
  MOVE_PEN 0, 0
  PICTURE PCZUKLAD.CGV
  MOVE_PEN 4, 188
  PLAIN_TEXT z głowicy
  MOVE_PEN 28, 160
  PLAIN_TEXT PK1
  MOVE_PEN 120, 172
  PLAIN_TEXT T1
  MOVE_PEN 193, 153
  PLAIN_TEXT OFP
  MOVE_PEN 258, 118
  PLAIN_TEXT PK2
  MOVE_PEN 316, 166
  PLAIN_TEXT wzmacniacz p.cz.
  MOVE_PEN 316, 180
  PLAIN_TEXT z ARW, detektor
  MOVE_PEN 316, 194
  PLAIN_TEXT synchroniczny,
  MOVE_PEN 316, 208
  PLAIN_TEXT ARW głowicy, ARCz
  MOVE_PEN 566, 64
  PLAIN_TEXT +U
  MOVE_PEN 214, 258
  PLAIN_TEXT C ARW
  MOVE_PEN 320, 364
  PLAIN_TEXT obwód 38 MHz
  MOVE_PEN 424, 338
  PLAIN_TEXT ARCz
  MOVE_PEN 478, 114
  PLAIN_TEXT wizja
  MOVE_PEN 570, 114
  PLAIN_TEXT PK3
  MOVE_PEN 478, 174
  PLAIN_TEXT ARW
  MOVE_PEN 570, 174
  PLAIN_TEXT PK4
  MOVE_PEN 478, 234
  PLAIN_TEXT ARCz
  MOVE_PEN 570, 234
  PLAIN_TEXT PK5
  MOVE_PEN 24, 384
  TEXT Rysunek nie w skali. Prawy przycisk objaśnia element; lewy na
  TEXT punkcie PK3, PK4 lub PK5 prowadzi do oscylogramów i napięć.
  SET_VARIABLE 8=11
  SET_VARIABLE 9=11
  SET_VARIABLE 10=11
  END_OF_PAGE

page 11
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Punkty kontrolne~ - co pokazuje oscyloskop i woltomierz
  MOVE_PEN 24, 44
  PLAIN_TEXT PK3 - oscyloskop
  # PK3: two lines of the video signal, 64 µs each, sync down (0 V), blanking 0,3 V, white 1 V
  LINE 24, 150, 300, 150
  SET_COLOURS 4, 0
  CALC_A 0
  REPEAT 2
    LINE 30+%A*128, 130, 30+%A*128, 150
    LINE 30+%A*128, 150, 40+%A*128, 150
    LINE 40+%A*128, 150, 40+%A*128, 130
    LINE 40+%A*128, 130, 52+%A*128, 130
    LINE 52+%A*128, 130, 155+%A*128, 84
    LINE 155+%A*128, 84, 155+%A*128, 130
    LINE 155+%A*128, 130, 158+%A*128, 130
    CALC_A %A+1
  END_REPEAT
  SET_COLOURS 0, 4
  MOVE_PEN 24, 160
  TEXT PK3: sygnał wizji, linia 64 µs.
  TEXT Proporcje jak w sygnale 1 V:
  TEXT synchronizacja 0,3 V, obraz
  TEXT do bieli 0,7 V. Amplitudę
  TEXT podaje schemat odbiornika.
  # PK5: the AFC voltage against detuning, an S-shaped discriminator curve
  LINE 340, 120, 620, 120
  LINE 480, 50, 480, 190
  SET_COLOURS 4, 0
  CALC_A 0
  CALC_B 120
  REPEAT 56
    CALC_A %A+1
    CALC_C 120-110*((%A-28)/8)*EXP(-SQR((%A-28)/8)/2)
    LINE 340+(%A-1)*5, %B, 340+%A*5, %C
    CALC_B %C
  END_REPEAT
  SET_COLOURS 0, 4
  MOVE_PEN 486, 40
  TEXT U ARCz
  MOVE_PEN 560, 126
  TEXT f
  MOVE_PEN 484, 126
  TEXT 38 MHz
  MOVE_PEN 340, 200
  TEXT PK5: napięcie ARCz zależy od
  TEXT odstrojenia; przy 38 MHz ma
  TEXT wartość środkową. Typowy układ:
  TEXT zmiana co najmniej 10 V przy
  TEXT odstrojeniu o 100 kHz.
  # PK4: the tuner AGC voltage against the aerial level: flat until the take-over point
  LINE 24, 380, 300, 380
  LINE 24, 380, 24, 280
  SET_COLOURS 4, 0
  LINE 24, 300, 160, 300
  LINE 160, 300, 290, 372
  SET_COLOURS 0, 4
  LINE 160, 376, 160, 384
  MOVE_PEN 100, 388
  TEXT próg opóźnienia
  MOVE_PEN 30, 270
  TEXT U ARW głowicy
  MOVE_PEN 340, 276
  TEXT PK4: napięcie stałe ARW głowicy.
  TEXT Przy słabym sygnale nie zmienia
  TEXT się (pełne wzmocnienie głowicy),
  TEXT za progiem zmienia się z siłą
  TEXT sygnału. PK2: nośna 38 MHz
  TEXT z obwiednią (strona 9).
  MOVE_PEN 236, 400
  TEXT sygnał z anteny
  END_OF_PAGE

section 12
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT Strojenie toru p.cz. ~wobuloskopem~
  MOVE_PEN 0, 0
  PICTURE PCZWOBUL.CGV
  MOVE_PEN 296, 51
  PLAIN_TEXT stałe U ARW
  MOVE_PEN 68, 111
  TEXT wobulator
  MOVE_PEN 304, 118
  TEXT blok p.cz.
  MOVE_PEN 214, 108
  TEXT PK1
  MOVE_PEN 408, 108
  TEXT PK3
  MOVE_PEN 140, 208
  TEXT generator znaczników
  MOVE_PEN 330, 198
  TEXT znaczniki
  MOVE_PEN 488, 196
  TEXT oscyloskop
  MOVE_PEN 536, 236
  TEXT Y
  MOVE_PEN 596, 236
  TEXT X
  MOVE_PEN 120, 296
  TEXT napięcie piłokształtne
  MOVE_PEN 24, 318
  TEXT ~Wobulator~ to generator, którego częstotliwość przemiata pasmo p.cz.
  TEXT w rytm piły; ta sama piła odchyla plamkę oscyloskopu w poziomie.
  TEXT Wyjście detektora odchyla ją w pionie, więc na ekranie powstaje
  TEXT charakterystyka p.cz. Generator znaczników dodaje ostre znaczniki
  TEXT na 30; 31,5; 33,57; 38; 39,5 i 41 MHz. ARW zastępuje się stałym
  TEXT napięciem, a sygnał wobulatora ma być mały, by nie przesterować toru.
  END_OF_PAGE

page 13
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT Strojenie toru z obwodami LC krok po kroku
  TEXT
  TEXT  1. Odbiornik nagrzany. Heterodynę głowicy wyłączyć (lub odłączyć
  TEXT     głowicę), wobulator dołączyć do PK1, oscyloskop do PK3.
  TEXT  2. Zablokować ARW stałym napięciem; zmniejszać sygnał wobulatora,
  TEXT     aż krzywa przestanie zmieniać kształt.
  TEXT  3. Najpierw pułapki: każdą stroić na najgłębsze minimum przy jej
  TEXT     znaczniku - 30, 39,5 i 41 MHz.
  TEXT  4. Potem obwody pasmowe: płaski wierzchołek pasma wizji,
  TEXT     znacznik 38 MHz w połowie zbocza, 31,5 MHz na półce fonii,
  TEXT     znacznik podnośnej 33,57 MHz na płaskiej części.
  TEXT  5. Na końcu obwód ARCz: przy nośnej dokładnie 38 MHz napięcie ARCz
  TEXT     ma wartość środkową (jak przy odłączonej ARCz).
  TEXT  6. Sprawdzić obraz kontrolny: ostre krawędzie bez smużenia,
  TEXT     brak kratki, kolory o pełnym nasyceniu.
  TEXT
  TEXT W odbiorniku z filtrem OFP kształtu krzywej się nie stroi: stroi się
  TEXT obwód 38 MHz detektora i obwód ARCz, a wobuloskop tylko sprawdza
  TEXT filtr. Krzywa zła przy dobrym strojeniu obwodów - to uszkodzony filtr.
  # the sweep display's screen: the page 4 response at 0.65 x 0.45, red markers
  RECTANGLE 120, 284, 540, 404
  LINE 140, 392, 166, 390
  LINE 166, 390, 182, 391
  LINE 182, 391, 192, 395
  LINE 192, 395, 202, 390
  LINE 202, 390, 218, 386
  LINE 218, 386, 231, 386
  LINE 231, 386, 244, 384
  LINE 244, 384, 257, 359
  LINE 257, 359, 270, 323
  LINE 270, 323, 283, 308
  LINE 283, 308, 296, 305
  LINE 296, 305, 380, 305
  LINE 380, 305, 400, 350
  LINE 400, 350, 416, 386
  LINE 416, 386, 423, 390
  LINE 423, 390, 431, 390
  LINE 431, 390, 439, 395
  LINE 439, 395, 447, 390
  LINE 447, 390, 457, 389
  LINE 457, 389, 468, 390
  LINE 468, 390, 478, 395
  LINE 478, 395, 486, 391
  LINE 486, 391, 499, 392
  SET_COLOURS 4, 0
  LINE 192, 390, 192, 400
  LINE 231, 381, 231, 391
  LINE 285, 302, 285, 312
  LINE 400, 345, 400, 355
  LINE 439, 390, 439, 400
  LINE 478, 390, 478, 400
  SET_COLOURS 0, 4
  MOVE_PEN 184, 408
  PLAIN_TEXT 30
  MOVE_PEN 215, 408
  PLAIN_TEXT 31,5
  MOVE_PEN 265, 408
  PLAIN_TEXT 33,57
  MOVE_PEN 392, 408
  PLAIN_TEXT 38
  MOVE_PEN 423, 408
  PLAIN_TEXT 39,5
  MOVE_PEN 470, 408
  PLAIN_TEXT 41
  MOVE_PEN 32, 320
  TEXT obraz
  TEXT   na
  TEXT ekranie
  END_OF_PAGE

page 14
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Uszkodzenia bloku p.cz.~ - objaw, blok, co zmierzyć
  MOVE_PEN 24, 32
  TEXT  Objaw                                 Blok: co zmierzyć
  MOVE_PEN 24, 52
  SET_COLOURS 0, 4
  TEXT  jasny pusty raster bez śniegu,        wzmacniacz p.cz., detektor:
  TEXT  brak dźwięku                          PK2, PK3
  SET_COLOURS 1, 4
  TEXT  obraz przesterowany, zbyt             brak ARW: napięcie ARW
  TEXT  kontrastowy, dźwięk brzęczy           przy zmianie sygnału
  SET_COLOURS 0, 4
  TEXT  obraz słaby, zaszumiony mimo          ARW za wcześnie obniża
  TEXT  dobrego sygnału z anteny              wzmocnienie: PK4, C ARW
  SET_COLOURS 1, 4
  TEXT  drobna kratka w rytm dźwięku          za silna fonia: półka fonii
  TEXT                                        (wobuloskop), pułapka 6,5 MHz
  SET_COLOURS 0, 4
  TEXT  obraz innej stacji w tle              pułapki 30, 39,5, 41 MHz
  SET_COLOURS 1, 4
  TEXT  obraz rozmyty, krawędzie smużą        zła charakterystyka, filtr OFP
  SET_COLOURS 0, 4
  TEXT  obraz dobry, brak koloru              podnośna 33,57 MHz stłumiona
  SET_COLOURS 1, 4
  TEXT  obraz i dźwięk odpływają              ARCz: napięcie PK5
  TEXT  po nagrzaniu
  SET_COLOURS 4, 0
  LINE 24, 48, 616, 48
  LINE 328, 32, 328, 234
  SET_COLOURS 0, 4
  MOVE_PEN 24, 246
  TEXT Uwaga: ~pełzające pasy~ - poziome pasy, które powoli przesuwają się
  TEXT w pionie - to nie wina ARW ani p.cz. To ~tętnienia sieci~ 50 Hz
  TEXT z zasilacza: mierzyć tętnienia na wyjściach zasilacza i sprawdzić
  TEXT jego kondensatory filtrujące.
  TEXT
  TEXT Kolejność pomiarów: najpierw zasilanie układu scalonego i napięcie
  TEXT ARW, potem oscylogramy PK2 i PK3, na końcu wobuloskop.
  END_OF_PAGE

section 15
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Zapamiętaj~
  TEXT
  TEXT  1. P.cz. wizji 38 MHz, fonii 31,5 MHz; widmo odwrócone, podnośna
  TEXT     PAL w p.cz. 33,57 MHz. Różnica nośnych: fonia 6,5 MHz.
  TEXT  2. Tor: głowica, wzmacniacz wstępny, filtr OFP, wzmacniacz p.cz.
  TEXT     z ARW, detektor wizji.
  TEXT  3. Nośna wizji leży na zboczu Nyquista, typowo w połowie (50 %);
  TEXT     zbocze wyrównuje wstęgę szczątkową 0,75 MHz.
  TEXT  4. Fonia 31,5 MHz na niskiej półce fonii.
  TEXT  5. Pułapki: 30 MHz (wizja n+1), 39,5 MHz (fonia n-1),
  TEXT     41 MHz (fonia R1 przy odbiorze R2).
  TEXT  6. Filtr OFP nie wymaga strojenia, ma duże straty.
  TEXT  7. ARW: typowo 64 dB; kluczowana impulsami linii;
  TEXT     ARW głowicy opóźniona.
  TEXT  8. Strojenie wobuloskopem: ARW zablokowana, najpierw pułapki,
  TEXT     potem pasmo, na końcu ARCz.
  TEXT  9. Pełzające poziome pasy - tętnienia sieci z zasilacza, nie ARW.
  END_OF_PAGE
