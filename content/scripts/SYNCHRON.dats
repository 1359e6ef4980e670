# SYNCHRONIZACJA: sync separation, line and field sync, the flywheel PLL and interlace.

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
  TEXT   - ~impuls linii~ co 64 µs (15625 Hz), trwa 4,7 µs,
  TEXT   - ~impuls pola~ co 20 ms (50 Hz), trwa 2,5 linii (160 µs).
  TEXT Impulsy leżą poniżej poziomu czerni, w czasie ~wygaszania~: na
  TEXT ekranie ich nie widać. Przy modulacji negatywnej to szczyty nośnej.
  # one line: sync, porches and picture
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
  TEXT ~Tor synchronizacji~
  TEXT Separator wydziela impulsy; pole i linia idą dalej osobno.
  MOVE_PEN 0, 0
  PICTURE SYNSCHEM.CGV
  MOVE_PEN 44, 146
  TEXT Separator
  MOVE_PEN 204, 236
  TEXT Integrator
  MOVE_PEN 524, 236
  TEXT Generator
  TEXT pola
  MOVE_PEN 204, 146
  TEXT Detektor
  TEXT fazy
  MOVE_PEN 324, 146
  TEXT Filtr
  MOVE_PEN 444, 146
  TEXT Generator
  TEXT linii
  MOVE_PEN 564, 146
  TEXT Stop.
  TEXT końc.
  MOVE_PEN 330, 216
  PLAIN_TEXT impulsy powrotu linii
  MOVE_PEN 4, 126
  TEXT wizja
  MOVE_PEN 24, 300
  TEXT Kliknij lewym przyciskiem separator, integrator lub detektor fazy,
  TEXT by przejść do ich omówienia; prawym - by zobaczyć opis.
  TEXT Pętla detektor fazy - filtr - generator to ~PLL~ linii (~pętla~
  TEXT ~synchronizacji fazy~, "koło zamachowe").
  SET_VARIABLE 1=3
  SET_VARIABLE 2=4
  SET_VARIABLE 4=5
  SET_VARIABLE 5=5
  SET_VARIABLE 6=5
  END_OF_PAGE

page 3
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Separator impulsów~
  TEXT Separator to tranzystor (albo układ w scalaku) otwierany tylko przez
  TEXT sygnał "bardziej czarny niż czerń". Próg ustawia się w połowie
  TEXT między poziomem czerni a szczytem impulsów; treść obrazu nie przechodzi.
  TEXT Za separatorem zostaje sam ciąg impulsów o stałej amplitudzie.
  TEXT Wskaż przebiegi prawym przyciskiem.
  LINE 40, 190, 620, 190
  SET_COLOURS 1, 0
  LINE 40, 215, 620, 215
  SET_COLOURS 4, 0
  MOVE_PEN 0, 0
  PICTURE SYNSEPAR.CGV
  SET_COLOURS 0, 4
  MOVE_PEN 440, 218
  TEXT próg separatora
  MOVE_PEN 40, 280
  TEXT za separatorem:
  MOVE_PEN 24, 394
  TEXT Zakłócenia o dużej amplitudzie też przechodzą; pomaga im PLL.
  END_OF_PAGE

section 4
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Synchronizacja pionowa~: integrator
  TEXT Impuls pola trwa 2,5 linii - jest ~wielokrotnie dłuższy~ od impulsu
  TEXT linii. Obwód całkujący RC (integrator) ładuje się na krótkich
  TEXT impulsach linii tylko trochę, a na długim impulsie pola - do progu,
  TEXT który wyzwala generator pola. Impuls pola jest ~przecięty~ (ząbkowany),
  TEXT by generator linii nie tracił synchronizacji w czasie pola.
  # the sync train around the field sync and the integrator's voltage
  LINE 40, 200, 620, 200
  SET_COLOURS 4, 0
  CALC_A 0
  REPEAT 5
    LINE 60+%A*40, 200, 60+%A*40, 230
    LINE 60+%A*40, 230, 66+%A*40, 230
    LINE 66+%A*40, 230, 66+%A*40, 200
    CALC_A %A+1
  END_REPEAT
  CALC_A 0
  REPEAT 5
    LINE 260+%A*40, 200, 260+%A*40, 230
    LINE 260+%A*40, 230, 294+%A*40, 230
    LINE 294+%A*40, 230, 294+%A*40, 200
    CALC_A %A+1
  END_REPEAT
  CALC_A 0
  REPEAT 5
    LINE 460+%A*30, 200, 460+%A*30, 230
    LINE 460+%A*30, 230, 463+%A*30, 230
    LINE 463+%A*30, 230, 463+%A*30, 200
    CALC_A %A+1
  END_REPEAT
  SET_COLOURS 1, 0
  LINE 40, 380, 260, 380
  CALC_A 0
  CALC_B 380
  REPEAT 20
    CALC_A %A+1
    CALC_C 380-110*(1-EXP(-%A/8))
    LINE 260+(%A-1)*10, %B, 260+%A*10, %C
    CALC_B %C
  END_REPEAT
  CALC_A 0
  REPEAT 14
    CALC_A %A+1
    CALC_C 380-(380-%B)*EXP(-%A/6)
    LINE 460+(%A-1)*10, 380-(380-%B)*EXP(-(%A-1)/6), 460+%A*10, %C
  END_REPEAT
  SET_COLOURS 4, 0
  LINE 40, 320, 620, 320
  SET_COLOURS 0, 4
  MOVE_PEN 60, 240
  PLAIN_TEXT impulsy wyrównawcze
  MOVE_PEN 262, 240
  PLAIN_TEXT impuls pola (przecięty)
  MOVE_PEN 40, 300
  TEXT próg wyzwalania generatora pola
  MOVE_PEN 40, 390
  TEXT napięcie na kondensatorze integratora
  END_OF_PAGE

page 5
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Synchronizacja pozioma~: pętla PLL ("koło zamachowe")
  TEXT Generator linii nie jest wyzwalany każdym impulsem. ~Detektor fazy~
  TEXT porównuje impulsy synchronizacji z impulsami powrotu ze stopnia
  TEXT końcowego i daje napięcie błędu. Filtr RC uśrednia je przez wiele
  TEXT linii, a napięcie to przestraja ~generator VCO~ 15625 Hz.
  TEXT
  TEXT Dzięki bezwładności filtru pojedyncze zakłócenie nie przesuwa linii:
  TEXT obraz nie "rwie się" przy słabym, zaszumionym sygnale. Za duża
  TEXT bezwładność wygina jednak pionowe krawędzie przy sygnale z
  TEXT magnetowidu; dlatego odbiorniki przełączają stałą czasową.
  TEXT
  TEXT Druga pętla (w scalakach) wyrównuje ~opóźnienie~ stopnia końcowego,
  TEXT by obraz był dobrze wyśrodkowany w poziomie.
  # error voltage against phase: the phase detector's sawtooth-like curve
  LINE 120, 340, 520, 340
  LINE 320, 250, 320, 425
  SET_COLOURS 4, 0
  LINE 160, 340, 240, 420
  LINE 240, 420, 400, 260
  LINE 400, 260, 480, 340
  SET_COLOURS 0, 4
  MOVE_PEN 470, 346
  TEXT faza
  MOVE_PEN 330, 250
  TEXT U błędu
  MOVE_PEN 40, 260
  TEXT zakres
  TEXT chwytania
  END_OF_PAGE

section 6
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Wybieranie międzyliniowe~ (przeplot)
  TEXT Każde pole ma 312,5 linii. Pierwsze pole kończy się w połowie linii,
  TEXT więc linie drugiego pola wypadają dokładnie między liniami pierwszego
  TEXT (czerwone - pole 1, niebieskie - pole 2). 50 pól daje 25 pełnych
  TEXT obrazów na sekundę bez migotania.
  TEXT O przeplocie decyduje dokładność wyzwalania generatora pola: impulsy
  TEXT ~wyrównawcze~ sprawiają, że integrator ładuje się jednakowo w obu polach.
  CALC_A 0
  REPEAT 8
    SET_COLOURS 4, 0
    LINE 120, 140+%A*32, 520, 156+%A*32
    SET_COLOURS 1, 0
    LINE 120, 156+%A*32, 520, 172+%A*32
    CALC_A %A+1
  END_REPEAT
  SET_COLOURS 0, 4
  RECTANGLE 110, 130, 530, 400
  MOVE_PEN 24, 406
  TEXT Gdy przeplot zawodzi, linie pól nakładają się ("parowanie linii").
  END_OF_PAGE

page 7
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Uszkodzenia synchronizacji~
  TEXT
  TEXT  obraz przesuwa się w pionie        brak synchronizacji pionowej:
  TEXT  (pasek wygaszania wędruje)         integrator, generator pola
  TEXT  obraz rozpada się na ukośne pasy   brak synchronizacji poziomej:
  TEXT                                     detektor fazy, VCO, filtr PLL
  TEXT  obraz i w pionie, i w poziomie     uszkodzony separator
  TEXT  niestabilny
  TEXT  pionowe krawędzie faliste          filtr PLL, zakłócenia zasilania
  TEXT  linie parują, obraz "ząbkowany"    przeplot: impulsy wyrównawcze
  SET_COLOURS 4, 0
  LINE 300, 36, 300, 150
  SET_COLOURS 0, 4
  END_OF_PAGE

page 8
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT Regulacje w starszych odbiornikach: ~częstotliwość linii~ (tak, by
  TEXT obraz "stał" także bez sygnału synchronizacji) i ~częstotliwość pola~.
  TEXT W odbiornikach z dzielnikiem częstotliwości (generator 500 kHz w pętli
  TEXT PLL) nie ma już żadnych regulacji.
  TEXT
  TEXT ~Podsumowanie~
  TEXT  1. Impulsy synchronizacji leżą poniżej czerni, w czasie wygaszania.
  TEXT  2. Separator obcina sygnał wizji: zostają same impulsy.
  TEXT  3. Impuls linii 4,7 µs co 64 µs; impuls pola 2,5 linii co 20 ms.
  TEXT  4. Integrator RC wydziela impuls pola i wyzwala generator 50 Hz.
  TEXT  5. PLL linii porównuje impulsy synchronizacji z impulsami powrotu.
  TEXT  6. 312,5 linii w polu daje przeplot; 25 obrazów na sekundę.
  END_OF_PAGE
