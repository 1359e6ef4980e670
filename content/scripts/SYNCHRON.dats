# SYNCHRONIZACJA: the sync pulses, the separator and its noise inverter, the field path
# (integrator, field oscillator, counting method), interlace, the line PLL, measurement, faults.
# style: strict

section 1
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Synchronizacja~ - po co?
  TEXT
  TEXT Kamera i kineskop muszą rysować ten sam punkt obrazu w tej samej
  TEXT chwili. Generatory odchylania w odbiorniku drgają same, a nadajnik
  TEXT podaje im rytm ~impulsami synchronizacji~:
  TEXT   - ~impuls linii~ co 64 µs (15 625 Hz), trwa 4,7 µs,
  TEXT   - ~impuls pola~ co 20 ms (50 Hz): ciąg impulsów szerokich, 2,5 linii.
  TEXT Impulsy leżą poniżej poziomu czerni, w czasie ~wygaszania~: na
  TEXT ekranie ich nie widać. Przy modulacji negatywnej to szczyty nośnej
  TEXT (100 %), czerń to ok. 75 %, biel ok. 10 % nośnej.
  TEXT Przykład: 1 / 64 µs = 15 625 Hz; 312,5 linii · 64 µs = 20 ms.
  # one line to scale (8 px a microsecond): sync, back porch, picture, front porch
  LINE 40, 330, 620, 330
  SET_COLOURS 4, 0
  LINE 40, 330, 80, 330
  LINE 80, 330, 80, 380
  LINE 80, 380, 118, 380
  LINE 118, 380, 118, 330
  LINE 118, 330, 165, 330
  CALC_A 0
  CALC_B 330
  REPEAT 52
    CALC_A %A+1
    CALC_C 250-60*SIN(%A/4)
    LINE 165+(%A-1)*8, %B, 165+%A*8, %C
    CALC_B %C
  END_REPEAT
  LINE 581, %B, 581, 330
  LINE 581, 330, 594, 330
  LINE 594, 330, 594, 380
  SET_COLOURS 0, 4
  MOVE_PEN 64, 386
  TEXT 4,7 µs
  MOVE_PEN 250, 386
  TEXT 52 µs treści obrazu
  MOVE_PEN 40, 312
  PLAIN_TEXT czerń
  MOVE_PEN 24, 410
  PLAIN_TEXT Jedna linia 64 µs: impuls, tylny próg 5,8 µs, obraz, przedni próg 1,5 µs.
  END_OF_PAGE

page 2
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Impuls pola~ z bliska
  TEXT Impuls pola to 5 ~impulsów szerokich~ po 27,3 µs, rozdzielonych
  TEXT przerwami 4,7 µs. Przed nim i po nim nadajnik daje po 5
  TEXT ~impulsów wyrównawczych~ po 2,35 µs - połowa impulsu linii. Wszystkie
  TEXT idą co pół linii, co 32 µs; przerwy podtrzymują rytm generatora linii.
  TEXT Przykład: 27,3 µs + 4,7 µs = 32 µs; 5 · 32 µs = 160 µs = 2,5 linii.
  TEXT Cały ciąg, 3 · 2,5 = 7,5 linii, mieści się w wygaszaniu pola (25 linii).
  SET_COLOURS 4, 0
  MOVE_PEN 0, 0
  PICTURE SYNPOLE.CGV
  SET_COLOURS 0, 4
  MOVE_PEN 100, 148
  PLAIN_TEXT 5 wyrównawczych
  MOVE_PEN 266, 148
  PLAIN_TEXT 5 szerokich
  MOVE_PEN 422, 148
  PLAIN_TEXT 5 wyrównawczych
  MOVE_PEN 44, 232
  PLAIN_TEXT 64 µs
  MOVE_PEN 520, 232
  PLAIN_TEXT impuls linii
  MOVE_PEN 110, 232
  PLAIN_TEXT w skali: 1 piksel = 1 µs
  # the same pulses ten times wider
  SET_COLOURS 4, 0
  LINE 24, 300, 40, 300
  LINE 40, 300, 40, 330
  LINE 40, 330, 87, 330
  LINE 87, 330, 87, 300
  LINE 87, 300, 110, 300
  LINE 150, 300, 160, 300
  LINE 160, 300, 160, 330
  LINE 160, 330, 184, 330
  LINE 184, 330, 184, 300
  LINE 184, 300, 200, 300
  LINE 220, 300, 240, 300
  LINE 240, 300, 240, 330
  LINE 240, 330, 513, 330
  LINE 513, 330, 513, 300
  LINE 513, 300, 560, 300
  LINE 560, 300, 560, 330
  LINE 560, 330, 620, 330
  SET_COLOURS 0, 4
  LINE 240, 288, 560, 288
  LINE 240, 284, 240, 292
  LINE 560, 284, 560, 292
  MOVE_PEN 260, 271
  PLAIN_TEXT 32 µs = pół linii
  MOVE_PEN 24, 252
  PLAIN_TEXT Powiększenie 10 razy (impulsy pokazane osobno):
  MOVE_PEN 40, 336
  PLAIN_TEXT 4,7 µs
  MOVE_PEN 144, 336
  PLAIN_TEXT 2,35 µs
  MOVE_PEN 348, 336
  PLAIN_TEXT 27,3 µs
  MOVE_PEN 514, 336
  PLAIN_TEXT 4,7 µs
  MOVE_PEN 16, 350
  PLAIN_TEXT impuls linii
  MOVE_PEN 132, 350
  PLAIN_TEXT wyrównawczy
  MOVE_PEN 320, 350
  PLAIN_TEXT impuls szeroki
  MOVE_PEN 508, 350
  PLAIN_TEXT przerwa
  MOVE_PEN 24, 380
  TEXT Lewy przycisk na impulsach wyrównawczych albo szerokich prowadzi do
  TEXT omówienia ich roli; prawy pokazuje opis.
  SET_VARIABLE 2=10
  SET_VARIABLE 4=10
  SET_VARIABLE 3=8
  END_OF_PAGE

page 3
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Tor synchronizacji~
  TEXT Sygnał wizji trafia do separatora, który zostawia same impulsy.
  TEXT Dalej drogi się rozchodzą: impulsy linii sterują pętlą PLL generatora
  TEXT linii, impuls pola - przez integrator - generatorem pola.
  MOVE_PEN 0, 0
  PICTURE SYNSCHEM.CGV
  MOVE_PEN 0, 108
  PLAIN_TEXT wizja
  MOVE_PEN 36, 146
  PLAIN_TEXT Separator
  MOVE_PEN 40, 250
  PLAIN_TEXT Inwerter
  MOVE_PEN 40, 264
  PLAIN_TEXT zakłóceń
  MOVE_PEN 166, 139
  PLAIN_TEXT Detektor
  MOVE_PEN 166, 153
  PLAIN_TEXT fazy
  MOVE_PEN 158, 257
  PLAIN_TEXT Integrator
  MOVE_PEN 304, 139
  PLAIN_TEXT Filtr
  MOVE_PEN 304, 153
  PLAIN_TEXT pętli
  MOVE_PEN 414, 139
  PLAIN_TEXT Generator
  MOVE_PEN 414, 153
  PLAIN_TEXT linii
  MOVE_PEN 414, 250
  PLAIN_TEXT Generator
  MOVE_PEN 414, 264
  PLAIN_TEXT pola
  MOVE_PEN 554, 132
  PLAIN_TEXT Stopień
  MOVE_PEN 554, 146
  PLAIN_TEXT końcowy
  MOVE_PEN 554, 160
  PLAIN_TEXT linii
  MOVE_PEN 542, 244
  PLAIN_TEXT Wzmacniacz
  MOVE_PEN 542, 258
  PLAIN_TEXT odchylania
  MOVE_PEN 542, 272
  PLAIN_TEXT pionowego
  MOVE_PEN 330, 212
  PLAIN_TEXT impulsy powrotu linii
  MOVE_PEN 280, 244
  PLAIN_TEXT impuls pola
  MOVE_PEN 24, 310
  TEXT Górna droga to synchronizacja pozioma: ~PLL~ linii, czyli
  TEXT ~pętla synchronizacji fazy~, porównuje impulsy z impulsami powrotu.
  TEXT Dolna to synchronizacja pionowa: integrator wydziela impuls pola, a ten
  TEXT wyzwala generator pola 50 Hz. Inwerter zakłóceń chroni separator.
  TEXT Lewy przycisk na separatorze, inwerterze, integratorze, generatorze
  TEXT pola albo na bloku pętli PLL prowadzi do jego omówienia.
  SET_VARIABLE 1=4
  SET_VARIABLE 2=5
  SET_VARIABLE 3=8
  SET_VARIABLE 4=9
  SET_VARIABLE 5=12
  SET_VARIABLE 6=12
  SET_VARIABLE 7=12
  SET_VARIABLE 10=12
  END_OF_PAGE

section 4
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Separator~ impulsów
  TEXT Separator to tranzystor (albo stopień układu scalonego) otwierany tylko
  TEXT przez sygnał "bardziej czarny niż czerń". Próg leży w połowie między
  TEXT poziomem czerni a szczytem impulsów; treść obrazu go nie sięga.
  TEXT Przykład: w sygnale 1 V impulsy to 0,3 V poniżej czerni; próg 0,15 V
  TEXT poniżej czerni zostawia 0,15 V zapasu z obu stron. Prawy przycisk na
  TEXT przebiegu pokazuje jego opis.
  LINE 40, 190, 620, 190
  SET_COLOURS 1, 0
  LINE 40, 215, 620, 215
  SET_COLOURS 4, 0
  MOVE_PEN 0, 0
  PICTURE SYNSEPAR.CGV
  SET_COLOURS 0, 4
  MOVE_PEN 40, 174
  PLAIN_TEXT czerń
  MOVE_PEN 492, 220
  PLAIN_TEXT próg separatora
  MOVE_PEN 40, 300
  PLAIN_TEXT za separatorem: impulsy o stałej amplitudzie (czas w skali)
  MOVE_PEN 24, 392
  TEXT Zakłócenie o dużej amplitudzie też przekracza próg i przechodzi jako
  TEXT fałszywy impuls. Chroni przed nim inwerter zakłóceń (następna strona).
  END_OF_PAGE

page 5
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT Zakłócenia impulsowe i ~inwerter zakłóceń~
  TEXT Przy modulacji negatywnej impulsy synchronizacji to największa nośna.
  TEXT Zakłócenie impulsowe (iskra silnika, zapłon samochodu) dodaje się do
  TEXT nośnej, więc w sygnale wizji idzie w stronę impulsów, często daleko
  TEXT poza ich szczyt. Na ekranie daje tylko ciemną plamkę, ale separator
  TEXT przepuszcza je jako fałszywy impuls. Inwerter zakłóceń ma próg nieco
  TEXT za szczytem impulsów: przekracza go tylko zakłócenie, a wtedy inwerter
  TEXT zatyka separator (albo odwraca zakłócenie i dodaje je do sygnału).
  SET_COLOURS 4, 0
  MOVE_PEN 0, 0
  PICTURE SYNZAKL.CGV
  SET_COLOURS 0, 4
  MOVE_PEN 120, 153
  PLAIN_TEXT czerń
  MOVE_PEN 40, 169
  PLAIN_TEXT próg separatora
  MOVE_PEN 40, 185
  PLAIN_TEXT szczyt impulsów
  MOVE_PEN 48, 199
  PLAIN_TEXT próg inwertera
  MOVE_PEN 170, 240
  PLAIN_TEXT za separatorem bez inwertera:
  MOVE_PEN 170, 320
  PLAIN_TEXT za separatorem z inwerterem zakłóceń:
  MOVE_PEN 24, 388
  TEXT Resztę chroni pętla PLL generatora linii, która uśrednia wiele
  TEXT impulsów (rysunek nie w skali amplitud; prawy przycisk: opisy).
  END_OF_PAGE

page 6
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Typowy układ~ separatora (odbiorniki sprzedawane w Polsce w latach 90.)
  TEXT Impulsy na bazie T1 idą w górę; T1 przewodzi tylko na ich szczytach: C1
  TEXT ładuje się przez złącze baza-emiter i trzyma bazę poniżej progu w czasie
  TEXT obrazu. T2 w emiterze T1 to inwerter zakłóceń: zakłócenie w sygnale PK4
  TEXT zatyka go. R5 C3 R6 C4 to integrator o dwóch ogniwach RC.
  MOVE_PEN 0, 0
  PICTURE SYNUKLAD.CGV
  MOVE_PEN 24, 208
  PLAIN_TEXT PK1
  MOVE_PEN 24, 178
  PLAIN_TEXT z wizji
  MOVE_PEN 80, 170
  PLAIN_TEXT C1
  MOVE_PEN 104, 243
  PLAIN_TEXT R1
  MOVE_PEN 212, 196
  PLAIN_TEXT T1
  MOVE_PEN 166, 256
  PLAIN_TEXT T2
  MOVE_PEN 170, 118
  PLAIN_TEXT R2
  MOVE_PEN 188, 94
  PLAIN_TEXT +U
  MOVE_PEN 248, 140
  PLAIN_TEXT PK2
  MOVE_PEN 252, 204
  PLAIN_TEXT R3
  MOVE_PEN 232, 174
  PLAIN_TEXT +U
  MOVE_PEN 256, 234
  PLAIN_TEXT C2
  MOVE_PEN 310, 272
  PLAIN_TEXT PK4
  MOVE_PEN 372, 188
  PLAIN_TEXT R5
  MOVE_PEN 452, 188
  PLAIN_TEXT R6
  MOVE_PEN 436, 244
  PLAIN_TEXT C3
  MOVE_PEN 516, 244
  PLAIN_TEXT C4
  MOVE_PEN 528, 190
  PLAIN_TEXT PK3
  MOVE_PEN 460, 142
  PLAIN_TEXT do detektora fazy
  MOVE_PEN 532, 222
  PLAIN_TEXT do generatora
  MOVE_PEN 532, 236
  PLAIN_TEXT pola
  MOVE_PEN 24, 350
  TEXT Stany tranzystorów: w czasie obrazu T1 zatkany, na kolektorze prawie +U;
  TEXT w impulsie T1 nasycony, kolektor spada prawie do zera. T2 zwykle jest
  TEXT nasycony. Lewy przycisk na T2, integratorze lub punkcie kontrolnym PK
  TEXT prowadzi do strony o nim.
  SET_VARIABLE 2=5
  SET_VARIABLE 4=8
  SET_VARIABLE 5=7
  SET_VARIABLE 6=7
  SET_VARIABLE 7=7
  SET_VARIABLE 8=7
  END_OF_PAGE

page 7
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Oscylogramy~ w punktach kontrolnych układu (nie w skali amplitud)
  MOVE_PEN 24, 44
  PLAIN_TEXT PK1: dwie linie, 128 µs
  MOVE_PEN 336, 44
  PLAIN_TEXT PK2: dwie linie, 128 µs
  MOVE_PEN 24, 204
  PLAIN_TEXT PK3: dwa pola, 40 ms
  MOVE_PEN 336, 204
  PLAIN_TEXT PK4: dwie linie, 128 µs
  RECTANGLE 24, 60, 304, 170
  RECTANGLE 336, 60, 616, 170
  RECTANGLE 24, 220, 304, 330
  RECTANGLE 336, 220, 616, 330
  SET_COLOURS 4, 0
  # PK1 and PK4: two lines of a grey scale, 2 px a microsecond; sync upwards at PK1, downwards at PK4
  CALC_A 0
  REPEAT 2
    CALC_B 40+128*%A
    LINE %B, 110, %B, 90
    LINE %B, 90, %B+9, 90
    LINE %B+9, 90, %B+9, 110
    LINE %B+9, 110, %B+21, 110
    LINE %B+21, 110, %B+21, 150
    LINE %B+21, 150, %B+38, 150
    LINE %B+38, 150, %B+38, 142
    LINE %B+38, 142, %B+56, 142
    LINE %B+56, 142, %B+56, 134
    LINE %B+56, 134, %B+73, 134
    LINE %B+73, 134, %B+73, 126
    LINE %B+73, 126, %B+90, 126
    LINE %B+90, 126, %B+90, 118
    LINE %B+90, 118, %B+108, 118
    LINE %B+108, 118, %B+108, 112
    LINE %B+108, 112, %B+125, 112
    LINE %B+125, 112, %B+125, 110
    LINE %B+125, 110, %B+128, 110
    LINE 312+%B, 280, 312+%B, 300
    LINE 312+%B, 300, 312+%B+9, 300
    LINE 312+%B+9, 300, 312+%B+9, 280
    LINE 312+%B+9, 280, 312+%B+21, 280
    LINE 312+%B+21, 280, 312+%B+21, 240
    LINE 312+%B+21, 240, 312+%B+38, 240
    LINE 312+%B+38, 240, 312+%B+38, 248
    LINE 312+%B+38, 248, 312+%B+56, 248
    LINE 312+%B+56, 248, 312+%B+56, 256
    LINE 312+%B+56, 256, 312+%B+73, 256
    LINE 312+%B+73, 256, 312+%B+73, 264
    LINE 312+%B+73, 264, 312+%B+90, 264
    LINE 312+%B+90, 264, 312+%B+90, 272
    LINE 312+%B+90, 272, 312+%B+108, 272
    LINE 312+%B+108, 272, 312+%B+108, 278
    LINE 312+%B+108, 278, 312+%B+125, 278
    LINE 312+%B+125, 278, 312+%B+125, 280
    LINE 312+%B+125, 280, 312+%B+128, 280
    # PK2: the pulses alone, the collector falls in each sync pulse
    LINE 312+%B, 80, 312+%B, 150
    LINE 312+%B, 150, 321+%B, 150
    LINE 321+%B, 150, 321+%B, 80
    LINE 321+%B, 80, 440+%B, 80
    CALC_A %A+1
  END_REPEAT
  # PK3: the integrator's voltage, a tooth every 20 ms (80 steps of 0,5 ms)
  CALC_A 0
  CALC_B 310
  REPEAT 80
    CALC_C %A-40*(ABS(%A-39.5)-ABS(%A-40.5)+1)/2
    CALC_D 310-70*EXP(-%C/3)
    LINE 40+%A*3, %B, 40+%A*3, %D
    LINE 40+%A*3, %D, 43+%A*3, 310-70*EXP(-(%C+1)/3)
    CALC_B 310-70*EXP(-(%C+1)/3)
    CALC_A %A+1
  END_REPEAT
  SET_COLOURS 0, 4
  MOVE_PEN 24, 340
  TEXT PK1 wejście: sygnał wizji, impulsy w górę; to 30 % jego amplitudy.
  TEXT PK2 kolektor T1: same impulsy 4,7 µs co 64 µs, amplituda bliska +U.
  TEXT PK3 wyjście integratora: co 20 ms ząb napięcia - impuls pola.
  TEXT PK4 baza T2: ten sam sygnał w odwrotnej fazie (impulsy w dół).
  TEXT Oscyloskop wyzwalany od sygnału; PK3 ogląda się przy kilku ms/dz.
  END_OF_PAGE

section 8
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Integrator~ - jak z ciągu impulsów powstaje impuls pola
  TEXT Integrator to obwód RC: kondensator ładuje się, gdy sygnał jest na
  TEXT poziomie synchronizacji, i rozładowuje w przerwach. Decyduje część
  TEXT czasu, jaką zajmują impulsy. Przykład: impulsy linii 4,7/64 ≈ 7 %,
  TEXT impulsy wyrównawcze 2,35/32 ≈ 7 % - tyle samo; impulsy szerokie
  TEXT 5 · 27,3 = 136,5 µs ze 160 µs, czyli ok. 85 %. Dopiero one ładują
  TEXT kondensator do progu, który wyzwala generator pola.
  # the sync train to scale (1 px = 1 µs) and the capacitor voltage computed slot by slot
  SET_COLOURS 4, 0
  LINE 40, 150, 72, 150
  LINE 72, 150, 72, 176
  LINE 72, 176, 77, 176
  LINE 77, 176, 77, 150
  LINE 77, 150, 136, 150
  SET_COLOURS 1, 0
  CALC_B 0.038
  LINE 40, 330-150*0.08, 72, 330-150*%B
  CALC_D 1-(1-%B)*EXP(-4.7/50)
  LINE 72, 330-150*%B, 77, 330-150*%D
  CALC_B %D*EXP(-29.65/50)
  LINE 77, 330-150*%D, 106, 330-150*%B
  CALC_D %B*EXP(-29.65/50)
  LINE 106, 330-150*%B, 136, 330-150*%D
  CALC_B %D
  CALC_A 0
  REPEAT 15
    CALC_C 2.35+24.95*((ABS(%A-4)-ABS(%A-5)+1)/2-(ABS(%A-9)-ABS(%A-10)+1)/2)
    SET_COLOURS 4, 0
    LINE 136+32*%A, 150, 136+32*%A, 176
    LINE 136+32*%A, 176, 136+32*%A+%C, 176
    LINE 136+32*%A+%C, 176, 136+32*%A+%C, 150
    LINE 136+32*%A+%C, 150, 168+32*%A, 150
    SET_COLOURS 1, 0
    CALC_D 1-(1-%B)*EXP(-%C/100)
    LINE 136+32*%A, 330-150*%B, 136+32*%A+%C/2, 330-150*%D
    CALC_B %D
    CALC_D 1-(1-%B)*EXP(-%C/100)
    LINE 136+32*%A+%C/2, 330-150*%B, 136+32*%A+%C, 330-150*%D
    CALC_B %D
    CALC_D %B*EXP(-(32-%C)/100)
    LINE 136+32*%A+%C, 330-150*%B, 152+32*%A+%C/2, 330-150*%D
    CALC_B %D
    CALC_D %B*EXP(-(32-%C)/100)
    LINE 152+32*%A+%C/2, 330-150*%B, 168+32*%A, 330-150*%D
    CALC_B %D
    CALC_A %A+1
  END_REPEAT
  SET_COLOURS 4, 0
  LINE 40, 240, 616, 240
  SET_COLOURS 0, 4
  LINE 40, 330, 616, 330
  MOVE_PEN 136, 132
  PLAIN_TEXT wyrównawcze
  MOVE_PEN 300, 132
  PLAIN_TEXT szerokie
  MOVE_PEN 456, 132
  PLAIN_TEXT wyrównawcze
  MOVE_PEN 40, 222
  PLAIN_TEXT próg wyzwolenia generatora pola
  MOVE_PEN 40, 336
  PLAIN_TEXT napięcie na kondensatorze (czas w skali 1 piksel = 1 µs)
  MOVE_PEN 24, 360
  TEXT Krótkie zakłócenie ładuje kondensator tylko trochę: integrator jest
  TEXT też filtrem. W typowym układzie są dwa ogniwa RC (str. 6): impuls
  TEXT pola narasta gładko, a impulsy linii przechodzą słabiej.
  END_OF_PAGE

page 9
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Generator pola~ i jego synchronizacja
  TEXT Generator pola (multiwibrator, generator blokujący albo stopień układu
  TEXT scalonego) ładuje kondensator: napięcie rośnie aż do progu, wtedy
  TEXT generator przerzuca się, kondensator rozładowuje się i zaczyna się
  TEXT powrót pola. Sam z siebie drga nieco wolniej niż 50 Hz: jego okres
  TEXT własny jest trochę dłuższy niż 20 ms. Impuls z integratora dodaje się
  TEXT do napięcia tuż przed progiem i przerzuca generator wcześniej - co
  TEXT 20 ms, równo z nadajnikiem. Gdyby generator drgał szybciej niż 50 Hz,
  TEXT przerzucałby się przed impulsem i obraz przesuwałby się w pionie.
  TEXT ~Regulacja częstotliwości pola~ (w starszych odbiornikach pokrętło na
  TEXT tylnej ściance) ustawia okres własny tak, by impuls go chwytał.
  # three periods at 8 px a millisecond; the dashed free-running end
  SET_COLOURS 4, 0
  LINE 60, 220, 596, 220
  SET_COLOURS 1, 0
  CALC_A 0
  REPEAT 3
    LINE 80+160*%A, 360, 240+160*%A, 233
    LINE 240+160*%A, 233, 240+160*%A, 203
    LINE 240+160*%A, 203, 241+160*%A, 360
    CALC_A %A+1
  END_REPEAT
  SET_COLOURS 0, 4
  MOVE_PEN 600, 214
  PLAIN_TEXT próg
  MOVE_PEN 248, 186
  PLAIN_TEXT impuls z integratora
  MOVE_PEN 128, 366
  PLAIN_TEXT 20 ms
  MOVE_PEN 288, 366
  PLAIN_TEXT 20 ms
  MOVE_PEN 448, 366
  PLAIN_TEXT 20 ms
  MOVE_PEN 24, 388
  TEXT Przykład: okres 20 ms to 1 / 0,02 s = 50 Hz. Czerwony: próg; niebieski:
  TEXT napięcie kondensatora z impulsem z integratora (rysunek nie w skali).
  END_OF_PAGE

page 10
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Wybieranie międzyliniowe~ i ~impulsy wyrównawcze~
  TEXT Pole ma 312,5 linii: pierwsze kończy się w połowie linii, więc linie
  TEXT drugiego pola wypadają między liniami pierwszego (czerwone - pole 1,
  TEXT niebieskie - pole 2). W polu 1 ostatni impuls linii przypada 64 µs
  TEXT przed pierwszym impulsem wyrównawczym, w polu 2 - tylko 32 µs. Bez
  TEXT impulsów wyrównawczych integrator startowałby w obu polach z innego
  TEXT napięcia i generator pola przerzucałby się w innej chwili. Pięć
  TEXT impulsów co 32 µs wyrównuje start: w obu polach to samo napięcie.
  TEXT Przykład: błąd 3,2 µs to 3,2/64 = 1/20 odstępu linii pola, czyli 1/10
  TEXT odstępu między liniami obu pól - linie zaczynają się łączyć w pary.
  CALC_A 0
  REPEAT 6
    SET_COLOURS 4, 0
    LINE 40, 184+%A*24, 300, 192+%A*24
    SET_COLOURS 1, 0
    LINE 40, 196+%A*24, 300, 204+%A*24
    CALC_A %A+1
  END_REPEAT
  SET_COLOURS 0, 4
  RECTANGLE 32, 176, 308, 330
  # field 1 and field 2 before the broad pulses, 1 px = 1 µs; t = 0 at x 440
  CALC_A 0
  REPEAT 2
    SET_COLOURS 4-3*%A, 0
    LINE 340, 200+70*%A, 376+32*%A, 200+70*%A
    LINE 376+32*%A, 200+70*%A, 376+32*%A, 222+70*%A
    LINE 376+32*%A, 222+70*%A, 381+32*%A, 222+70*%A
    LINE 381+32*%A, 222+70*%A, 381+32*%A, 200+70*%A
    LINE 381+32*%A, 200+70*%A, 440, 200+70*%A
    CALC_A %A+1
  END_REPEAT
  CALC_A 0
  REPEAT 10
    CALC_D (ABS(%A-4)-ABS(%A-5)+1)/2
    CALC_B 200+70*%D
    CALC_C 440+32*%A-160*%D
    SET_COLOURS 4-3*%D, 0
    LINE %C, %B, %C, %B+22
    LINE %C, %B+22, %C+2, %B+22
    LINE %C+2, %B+22, %C+2, %B
    LINE %C+2, %B, %C+32, %B
    CALC_A %A+1
  END_REPEAT
  SET_COLOURS 4, 0
  LINE 600, 200, 600, 222
  LINE 600, 222, 616, 222
  SET_COLOURS 1, 0
  LINE 600, 270, 600, 292
  LINE 600, 292, 616, 292
  SET_COLOURS 0, 4
  MOVE_PEN 340, 180
  PLAIN_TEXT pole 1: impuls linii 64 µs wcześniej
  MOVE_PEN 340, 250
  PLAIN_TEXT pole 2: impuls linii 32 µs wcześniej
  MOVE_PEN 440, 228
  PLAIN_TEXT 5 wyrównawczych
  MOVE_PEN 440, 298
  PLAIN_TEXT 5 wyrównawczych
  MOVE_PEN 24, 340
  TEXT Gdy przeplot zawodzi, linie pól nakładają się parami ("parowanie
  TEXT linii"): obraz ma widoczne, rzadkie linie i ząbkowane skosy. Przyczyna
  TEXT to zwykle zakłócenia, tętnienia lub impulsy linii przenikające na wejście
  TEXT generatora pola.
  TEXT Linie po lewej nie w skali; impulsy po prawej: 1 piksel = 1 µs.
  END_OF_PAGE

page 11
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Licznik pola~: synchronizacja pionowa przez zliczanie
  TEXT Nowsze układy scalone nie mają swobodnie drgającego generatora pola.
  TEXT Generator linii (VCO w pętli PLL) drga na wielokrotności 15 625 Hz;
  TEXT dzielnik daje z niego 15 625 Hz dla stopnia linii i 31 250 Hz, czyli
  TEXT impuls co pół linii, dla licznika. 625 połówek to jedno pole.
  TEXT Przykład: 625 · 32 µs = 20 ms; 31 250 Hz / 625 = 50 Hz. Okno przepuszcza
  TEXT impuls pola z integratora tylko w pobliżu spodziewanej chwili, więc
  TEXT zakłócenie w środku pola nie wyzwoli generatora. Regulacji brak.
  MOVE_PEN 0, 0
  PICTURE SYNLICZ.CGV
  MOVE_PEN 44, 159
  PLAIN_TEXT VCO linii
  MOVE_PEN 28, 173
  PLAIN_TEXT (w pętli PLL)
  MOVE_PEN 200, 166
  PLAIN_TEXT Dzielnik
  MOVE_PEN 92, 216
  PLAIN_TEXT 31 250 Hz
  MOVE_PEN 336, 166
  PLAIN_TEXT 15 625 Hz do stopnia linii
  MOVE_PEN 52, 269
  PLAIN_TEXT Licznik
  MOVE_PEN 28, 283
  PLAIN_TEXT połówek linii
  MOVE_PEN 216, 276
  PLAIN_TEXT Okno
  MOVE_PEN 348, 269
  PLAIN_TEXT Generator
  MOVE_PEN 348, 283
  PLAIN_TEXT piły pola
  MOVE_PEN 270, 222
  PLAIN_TEXT impuls pola z integratora
  MOVE_PEN 486, 276
  PLAIN_TEXT do wzmacniacza
  MOVE_PEN 70, 332
  PLAIN_TEXT zerowanie licznika
  MOVE_PEN 24, 356
  TEXT Gdy przez kilka pól impuls nie trafia w okno (magnetowid, inna norma),
  TEXT układ poszerza okno i synchronizuje się jak zwykły generator, a potem
  TEXT wraca do zliczania. Prawy przycisk na bloku pokazuje jego opis.
  END_OF_PAGE

section 12
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT Synchronizacja pozioma: pętla PLL (~koło zamachowe~)
  TEXT Generator linii nie jest wyzwalany każdym impulsem. ~Detektor fazy~
  TEXT porównuje impulsy synchronizacji z impulsami powrotu ze stopnia
  TEXT końcowego i daje napięcie błędu. Filtr RC uśrednia je przez wiele linii,
  TEXT a to napięcie przestraja generator linii (VCO). Pętla reaguje więc na
  TEXT średnią fazę wielu impulsów: jeden zakłócony albo brakujący impuls
  TEXT prawie nie przesuwa linii i obraz jest stabilny także przy słabym sygnale.
  TEXT Zbyt duża bezwładność wygina jednak pionowe krawędzie w górnej części
  TEXT obrazu przy sygnale z magnetowidu; dlatego odbiorniki przełączają stałą
  TEXT czasową filtru.
  TEXT Przykład: 52 µs to szerokość ekranu, więc błąd fazy 1 µs przesuwa linię
  TEXT o 1/52 szerokości. Druga pętla w układach scalonych wyrównuje opóźnienie
  TEXT stopnia końcowego, by obraz był wyśrodkowany w poziomie.
  # error voltage against the phase difference: the linear middle is the working range
  LINE 120, 340, 520, 340
  LINE 320, 236, 320, 425
  SET_COLOURS 4, 0
  LINE 160, 340, 240, 420
  LINE 240, 420, 400, 260
  LINE 400, 260, 480, 340
  SET_COLOURS 0, 4
  MOVE_PEN 480, 346
  PLAIN_TEXT różnica faz
  MOVE_PEN 330, 236
  PLAIN_TEXT napięcie błędu
  MOVE_PEN 420, 248
  PLAIN_TEXT impuls za późno
  MOVE_PEN 40, 398
  PLAIN_TEXT impuls za wcześnie
  MOVE_PEN 40, 290
  PLAIN_TEXT charakterystyka
  MOVE_PEN 40, 304
  PLAIN_TEXT detektora fazy
  MOVE_PEN 40, 318
  PLAIN_TEXT (nie w skali)
  END_OF_PAGE

page 13
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Pomiary i regulacja~ synchronizacji
  TEXT
  TEXT  1. Oscyloskop na PK1, PK2, PK3 (str. 7). Na PK2 mają być same impulsy
  TEXT     4,7 µs co 64 µs, bez śladu treści obrazu; przy podstawie czasu
  TEXT     kilku ms/dz. widać co 20 ms zagęszczenie - impuls pola.
  TEXT  2. Częstotliwość linii (starsze odbiorniki): zewrzeć wyjście filtru
  TEXT     pętli PLL do punktu odniesienia wskazanego w instrukcji serwisowej,
  TEXT     by generator drgał swobodnie. Regulatorem (rdzeń cewki albo
  TEXT     potencjometr) ustawić tak, by ukośne pasy przeszły w jeden, prawie
  TEXT     stojący obraz. Zdjąć zworę: obraz ma stanąć od razu.
  TEXT  3. Częstotliwość pola: obracać regulatorem w obie strony do chwili,
  TEXT     gdy obraz zacznie przesuwać się w pionie, i ustawić go w środku
  TEXT     zakresu, w którym obraz stoi. Sprawdzić przy przełączaniu kanałów
  TEXT     i przy słabym sygnale.
  TEXT  4. Odbiorniki z licznikiem pola i PLL w układzie scalonym nie mają tych
  TEXT     regulacji: sprawdza się oscylogramy i zasilanie układu.
  TEXT  5. Przeplot: z bliska, przy dużej jasności, linie obu pól muszą leżeć
  TEXT     równo jedna między drugą.
  END_OF_PAGE

section 14
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Uszkodzenia synchronizacji~
  MOVE_PEN 24, 34
  TEXT objaw
  MOVE_PEN 272, 34
  TEXT blok
  MOVE_PEN 432, 34
  TEXT co zmierzyć
  LINE 24, 51, 624, 51
  MOVE_PEN 24, 56
  TEXT obraz przesuwa się w pionie
  TEXT (pasek wygaszania wędruje)
  MOVE_PEN 272, 56
  TEXT integrator,
  TEXT generator pola
  MOVE_PEN 432, 56
  TEXT PK3: ząb co 20 ms;
  TEXT regulacja pola
  MOVE_PEN 24, 90
  TEXT obraz rozpada się na ukośne
  TEXT pasy
  MOVE_PEN 272, 90
  TEXT PLL linii:
  TEXT detektor fazy, VCO
  MOVE_PEN 432, 90
  TEXT napięcie błędu,
  TEXT regulacja linii
  MOVE_PEN 24, 124
  TEXT obraz niestabilny i w pionie,
  TEXT i w poziomie
  MOVE_PEN 272, 124
  TEXT separator
  MOVE_PEN 432, 124
  TEXT PK2: impulsy 4,7 µs;
  TEXT T1, C1, R1
  MOVE_PEN 24, 158
  TEXT obraz szarpie przy
  TEXT zakłóceniach (silnik, zapłon)
  MOVE_PEN 272, 158
  TEXT inwerter zakłóceń
  MOVE_PEN 432, 158
  TEXT PK2 przy zakłóceniu;
  TEXT PK4, T2
  MOVE_PEN 24, 192
  TEXT pionowe krawędzie faliste
  MOVE_PEN 272, 192
  TEXT filtr PLL,
  TEXT zasilanie
  MOVE_PEN 432, 192
  TEXT tętnienia napięcia
  TEXT błędu i zasilania
  MOVE_PEN 24, 226
  TEXT linie parują, skosy
  TEXT ząbkowane
  MOVE_PEN 272, 226
  TEXT integrator,
  TEXT generator pola
  MOVE_PEN 432, 226
  TEXT PK3: zakłócenia,
  TEXT tętnienia; C3, C4
  MOVE_PEN 24, 260
  TEXT obraz stoi, ale przesunięty
  TEXT w poziomie
  MOVE_PEN 272, 260
  TEXT druga pętla,
  TEXT impulsy powrotu
  MOVE_PEN 432, 260
  TEXT impulsy powrotu
  TEXT na detektorze fazy
  MOVE_PEN 24, 294
  TEXT górna część obrazu wygięta
  TEXT przy magnetowidzie
  MOVE_PEN 272, 294
  TEXT przełącznik stałej
  TEXT czasowej filtru
  MOVE_PEN 432, 294
  TEXT przełączanie przy
  TEXT sygnale magnetowidu
  # light rules between the rows
  SET_COLOURS 8, 4
  CALC_A 0
  REPEAT 7
    LINE 24, 87+34*%A, 624, 87+34*%A
    CALC_A %A+1
  END_REPEAT
  SET_COLOURS 0, 4
  MOVE_PEN 24, 340
  TEXT Zacznij od PK2. Są tam czyste impulsy - szukaj dalej w torze pola
  TEXT albo w pętli PLL linii; nie ma ich - winny jest separator albo sygnał
  TEXT na jego wejściu (PK1).
  END_OF_PAGE

page 15
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Zapamiętaj~
  TEXT
  TEXT  1. Impulsy synchronizacji leżą poniżej czerni, w czasie wygaszania;
  TEXT     przy modulacji negatywnej to 100 % nośnej.
  TEXT  2. Impuls linii 4,7 µs co 64 µs (15 625 Hz). Impuls pola co 20 ms:
  TEXT     5 impulsów szerokich 27,3 µs, przed nim i po nim po 5 impulsów
  TEXT     wyrównawczych 2,35 µs; wszystkie co 32 µs.
  TEXT  3. Separator ma próg w połowie między czernią a szczytem impulsów;
  TEXT     inwerter zakłóceń zatyka go na czas silnego zakłócenia.
  TEXT  4. Integrator RC wydziela impuls pola: szerokie impulsy zajmują
  TEXT     ok. 85 % czasu, impulsy linii i wyrównawcze ok. 7 %.
  TEXT  5. Generator pola drga nieco wolniej niż 50 Hz; impuls z integratora
  TEXT     przerzuca go co 20 ms. Nowsze układy liczą 625 połówek linii.
  TEXT  6. Impulsy wyrównawcze dają ten sam start integratora w obu polach,
  TEXT     czyli poprawny przeplot (312,5 linii w polu).
  TEXT  7. PLL linii uśrednia fazę wielu impulsów: jest odporna na zakłócenia.
  TEXT  8. Obraz przesuwa się w pionie - tor pola; ukośne pasy - PLL linii;
  TEXT     oba objawy naraz - separator.
  END_OF_PAGE
