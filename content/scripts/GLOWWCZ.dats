# GŁOWICA W.CZ.: the tuner, in three sections.

section 1
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Głowica w.cz.~ - pierwszy blok odbiornika
  TEXT
  TEXT Z anteny dochodzą naraz sygnały wielu nadajników. Głowica:
  TEXT   - wybiera jeden ~kanał~ i tłumi pozostałe,
  TEXT   - wzmacnia słaby sygnał, dodając jak najmniej ~szumu~,
  TEXT   - przemienia częstotliwość kanału na stałą ~częstotliwość pośrednią~.
  TEXT
  TEXT ~Zakresy~ telewizji naziemnej (norma OIRT, D/K):
  TEXT
  TEXT     zakres I      48,5 - 66 MHz      kanały 1 - 2        VHF
  TEXT     zakres III    174 - 230 MHz      kanały 6 - 12       VHF
  TEXT     zakres IV/V   470 - 790 MHz      kanały 21 - 60      UHF
  SET_COLOURS 4, 0
  RECTANGLE 40, 132, 600, 180
  SET_COLOURS 0, 4
  MOVE_PEN 24, 200
  TEXT W zakresie UHF nośna wizji kanału N ma częstotliwość
  TEXT               fw = 471,25 MHz + (N - 21) x 8 MHz,
  TEXT np. kanał 30: 543,25 MHz. Zakres I i III obsługuje część VHF głowicy,
  TEXT zakres IV/V - część UHF (osobne tranzystory i obwody).
  TEXT
  TEXT Dawniej kanały przełączał bęben lub przełącznik; dziś (od lat 70.)
  TEXT głowicę stroi się napięciem na ~warikapach~.
  END_OF_PAGE

page 2
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Schemat blokowy głowicy~
  TEXT Wszystkie obwody strojone są jednym napięciem, więc strojenie wejścia,
  TEXT filtru i heterodyny idzie "w jednym kroku" (współbieżność).
  MOVE_PEN 0, 0
  PICTURE GWCSCHEM.CGV
  MOVE_PEN 54, 136
  TEXT Obwody
  TEXT wejściowe
  MOVE_PEN 179, 136
  TEXT Wzm. w.cz.
  MOVE_PEN 304, 136
  TEXT Filtr
  TEXT pasmowy
  MOVE_PEN 429, 143
  TEXT Mieszacz
  MOVE_PEN 429, 253
  TEXT Heterodyna
  MOVE_PEN 232, 92
  TEXT ARW
  MOVE_PEN 532, 126
  TEXT p.cz.
  MOVE_PEN 532, 230
  TEXT ARCz
  MOVE_PEN 110, 336
  TEXT napięcie strojenia (0,5 .. 28 V)
  MOVE_PEN 24, 375
  TEXT Prawy przycisk: opis bloku. Lewy na wzmacniaczu lub mieszaczu
  TEXT prowadzi do jego omówienia.
  SET_VARIABLE 2=3
  SET_VARIABLE 3=3
  SET_VARIABLE 4=3
  SET_VARIABLE 5=4
  SET_VARIABLE 6=4
  SET_VARIABLE 7=5
  SET_VARIABLE 8=7
  END_OF_PAGE

page 3
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Obwody wejściowe i wzmacniacz w.cz.~
  TEXT
  TEXT Obwody wejściowe dopasowują antenę do wejścia: kabel koncentryczny
  TEXT ma 75 omów, a antena z płaskim przewodem 300 omów - do niej służy
  TEXT ~symetryzator~ (transformator 4:1). Filtr górnoprzepustowy tłumi
  TEXT zakłócenia z pasm niższych.
  TEXT
  TEXT Wzmacniacz w.cz. (~tranzystor MOSFET~ dwubramkowy albo tranzystor
  TEXT bipolarny w układzie wspólnej bazy) wzmacnia sygnał o ok. 20 dB.
  TEXT Decyduje on o ~szumach~ całego odbiornika: jego współczynnik szumów
  TEXT wynosi kilka dB. Na drugą bramkę trafia napięcie ARW.
  TEXT
  TEXT Filtr pasmowy (dwa sprzężone obwody) przepuszcza tylko wybrany kanał,
  TEXT przede wszystkim tłumi ~kanał lustrzany~, leżący 2 x 38 = 76 MHz
  TEXT nad kanałem odbieranym: on także dałby różnicę 38 MHz z heterodyną.
  # the band-pass response of two coupled circuits, 1/sqrt(1+u^4)
  LINE 40, 410, 610, 410
  LINE 40, 410, 40, 250
  SET_COLOURS 4, 0
  CALC_A 0
  CALC_B 410-150/SQRT(1+SQR(SQR(35/9)))
  REPEAT 70
    CALC_A %A+1
    CALC_C 410-150/SQRT(1+SQR(SQR((%A-35)/9)))
    LINE 32+%A*8, %B, 40+%A*8, %C
    CALC_B %C
  END_REPEAT
  SET_COLOURS 0, 4
  LINE 248, 256, 248, 410
  LINE 392, 256, 392, 410
  MOVE_PEN 262, 240
  TEXT kanał
  MOVE_PEN 440, 300
  TEXT kanał lustrzany leży
  TEXT o 76 MHz dalej
  END_OF_PAGE

section 4
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Mieszacz i heterodyna~
  TEXT ~Heterodyna~ (generator lokalny) drga o 38 MHz powyżej nośnej wizji:
  TEXT                       fh = fw + 38 MHz.
  TEXT ~Mieszacz~ (element nieliniowy) daje sumę i różnicę częstotliwości;
  TEXT filtr p.cz. przepuszcza różnicę fp = fh - f. Nośna wizji daje więc
  TEXT 38 MHz, a nośna fonii, wyższa o 6,5 MHz, daje 38 - 6,5 = 31,5 MHz.
  TEXT Widmo kanału zostaje ~odwrócone~.
  # two frequency axes: the channel (top) and the IF (bottom), 1 MHz = 40 px
  LINE 40, 250, 610, 250
  LINE 40, 390, 610, 390
  SET_COLOURS 4, 0
  LINE 120, 250, 120, 160
  LINE 380, 250, 380, 200
  LINE 560, 250, 560, 140
  LINE 460, 390, 460, 300
  LINE 200, 390, 200, 340
  SET_COLOURS 1, 0
  LINE 120, 250, 460, 300
  LINE 380, 250, 200, 340
  SET_COLOURS 0, 4
  MOVE_PEN 72, 256
  TEXT fw 543,25
  MOVE_PEN 330, 256
  TEXT fs 549,75
  MOVE_PEN 520, 256
  TEXT fh 581,25
  MOVE_PEN 420, 396
  TEXT 38 MHz
  MOVE_PEN 160, 396
  TEXT 31,5 MHz
  MOVE_PEN 24, 140
  TEXT Przykład - kanał 30:
  MOVE_PEN 24, 412
  PLAIN_TEXT Góra: kanał 30 i heterodyna. Dół: p.cz. - wizja i fonia zamieniły się.
  END_OF_PAGE

page 5
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Strojenie warikapem~
  TEXT ~Warikap~ to dioda spolaryzowana zaporowo. Jej złącze jest kondensatorem,
  TEXT którego pojemność maleje, gdy rośnie napięcie wsteczne. Razem z cewką L
  TEXT tworzy obwód rezonansowy o częstotliwości f = 1 / (2 pi pierw(LC)).
  MOVE_PEN 0, 0
  PICTURE GWCOBWOD.CGV
  MOVE_PEN 20, 128
  TEXT wejście
  MOVE_PEN 238, 210
  TEXT L
  MOVE_PEN 488, 198
  TEXT +U strojenia
  MOVE_PEN 430, 130
  TEXT do tranzystora
  MOVE_PEN 24, 320
  TEXT Napięcie strojenia (0,5 .. 28 V) daje potencjometr albo przetwornik
  TEXT cyfrowo-analogowy syntezy. Jest ono stabilizowane (np. diodą 33 V),
  TEXT bo każda jego zmiana przestraja odbiornik. Rezystor duży (47 kiloomów)
  TEXT nie tłumi obwodu, a kondensator separacyjny odcina napięcie od cewki.
  END_OF_PAGE

page 6
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Charakterystyka warikapu~: C(U) = C0 / pierw(1 + U / 0,7 V)
  TEXT Dla C0 = 40 pF pojemność spada od 40 pF przy 0 V do ok. 6 pF przy 28 V.
  TEXT Stosunek pojemności ok. 6:1 daje zmianę częstotliwości ok. 2,5:1.
  LINE 80, 390, 600, 390
  LINE 80, 390, 80, 80
  CALC_A 0
  REPEAT 9
    LINE 80+%A*64, 390, 80+%A*64, 396
    CALC_A %A+1
  END_REPEAT
  CALC_A 0
  REPEAT 5
    LINE 74, 390-%A*64, 80, 390-%A*64
    CALC_A %A+1
  END_REPEAT
  # 1 V = 18.57 px (28 V over 520 px), 10 pF = 64 px
  SET_COLOURS 4, 0
  CALC_A 0
  CALC_B 390-256
  REPEAT 56
    CALC_A %A+1
    CALC_C 390-256/SQRT(1+%A*0.5/0.7)
    LINE 80+(%A-1)*9.2857, %B, 80+%A*9.2857, %C
    CALC_B %C
  END_REPEAT
  SET_COLOURS 0, 4
  MOVE_PEN 40, 64
  TEXT C [pF]
  MOVE_PEN 44, 128
  TEXT 40
  MOVE_PEN 44, 256
  TEXT 20
  MOVE_PEN 52, 384
  TEXT 0
  MOVE_PEN 540, 400
  TEXT U [V] 28
  MOVE_PEN 300, 400
  TEXT 14
  END_OF_PAGE

section 7
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~ARCz~ - automatyczna regulacja częstotliwości
  TEXT
  TEXT Heterodyna pracuje na setkach MHz i odpływa pod wpływem temperatury
  TEXT i zmian napięcia. Już odstrojenie o 0,5 MHz psuje obraz: nośna wizji
  TEXT zsuwa się ze zbocza charakterystyki p.cz., a nośna fonii wchodzi
  TEXT w pasmo wizji.
  TEXT
  TEXT Układ ARCz w torze p.cz. zawiera ~dyskryminator~ nastrojony na 38 MHz.
  TEXT Gdy nośna wizji ma dokładnie 38 MHz, jego napięcie wyjściowe jest
  TEXT zerowe; przy odchyłce rośnie z jej znakiem. To napięcie, dodane do
  TEXT napięcia strojenia, przesuwa heterodynę z powrotem.
  TEXT
  TEXT Przy ręcznym strojeniu i przy wyszukiwaniu stacji ARCz się wyłącza,
  TEXT by nie "przyciągała" sąsiedniego nadajnika.
  # the discriminator's S curve
  LINE 140, 340, 500, 340
  LINE 320, 250, 320, 425
  SET_COLOURS 4, 0
  CALC_A 0
  CALC_B 340
  REPEAT 60
    CALC_C 340-90*SIN((%A-30)/6)*EXP(-SQR((%A-30)/12))
    LINE 140+%A*6-6, %B, 140+%A*6, %C
    CALC_B %C
    CALC_A %A+1
  END_REPEAT
  SET_COLOURS 0, 4
  MOVE_PEN 328, 344
  TEXT 38 MHz
  MOVE_PEN 508, 330
  TEXT f
  MOVE_PEN 330, 252
  TEXT U ARCz
  END_OF_PAGE

page 8
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Uszkodzenia głowicy~ i ich objawy
  TEXT
  TEXT  ~śnieg~ na wszystkich kanałach,     uszkodzony wzmacniacz w.cz.,
  TEXT  słaby obraz z szumem                przerwa w kablu, zła antena
  TEXT
  TEXT  brak obrazu i dźwięku, na ekranie   nie drga heterodyna
  TEXT  tylko szum (jasny raster)
  TEXT
  TEXT  odbiornik sam się przestraja,       upływ warikapu, niestabilne
  TEXT  obraz "pływa" po kilku minutach     napięcie strojenia, ARCz
  TEXT
  TEXT  brak jednego zakresu (np. UHF)      przełącznik zakresów, diody
  TEXT                                      przełączające, zasilanie UHF
  TEXT
  TEXT  obraz przesterowany przy silnym     brak napięcia ARW głowicy
  TEXT  sygnale, pasy i "przesłuchy"
  SET_COLOURS 4, 0
  LINE 320, 36, 320, 246
  SET_COLOURS 0, 4
  MOVE_PEN 24, 270
  TEXT Głowica jest zamknięta w ekranie z blachy: jej obwody strojone nie
  TEXT dają się regulować "na oko". Najpierw sprawdza się napięcia zasilania,
  TEXT strojenia i ARW na jej wyprowadzeniach, dopiero potem samą głowicę.
  END_OF_PAGE

page 9
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Podsumowanie~
  TEXT
  TEXT  1. Głowica wybiera kanał, wzmacnia go i przemienia na p.cz.
  TEXT  2. Wzmacniacz w.cz. decyduje o szumach; sterowany jest przez ARW.
  TEXT  3. Filtr pasmowy tłumi kanał lustrzany (76 MHz nad odbieranym).
  TEXT  4. Heterodyna drga o 38 MHz powyżej nośnej wizji.
  TEXT  5. Po przemianie wizja ma 38 MHz, fonia 31,5 MHz: widmo odwrócone.
  TEXT  6. Obwody stroi napięcie 0,5 .. 28 V na warikapach.
  TEXT  7. ARCz dostraja heterodynę do dokładnie 38 MHz p.cz.
  TEXT
  TEXT Głowica oddaje sygnał p.cz. do wzmacniacza p.cz. - następny temat.
  END_OF_PAGE
