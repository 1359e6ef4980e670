# BLOK P.CZ.: the IF strip, in three sections.

section 1
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Blok p.cz.~ - wzmacniacz częstotliwości pośredniej
  TEXT
  TEXT Za głowicą każdy kanał ma tę samą ~częstotliwość pośrednią~: nośna wizji
  TEXT 38 MHz, nośna fonii 31,5 MHz. Dzięki temu wzmacniacz p.cz. może mieć
  TEXT stałe, starannie ukształtowane pasmo i bardzo duże wzmocnienie.
  TEXT
  TEXT Zadania bloku p.cz.:
  TEXT   - wzmocnić sygnał o 60 - 70 dB (z ok. 1 mV do ok. 1 V na detektorze),
  TEXT   - nadać torowi wizji właściwą ~charakterystykę~ (zbocze Nyquista),
  TEXT   - stłumić nośną fonii i sygnały sąsiednich kanałów (~pułapki~),
  TEXT   - wytworzyć napięcie ~ARW~ i napięcie ARCz dla głowicy,
  TEXT   - odzyskać sygnał wizji w detektorze.
  TEXT
  TEXT To właśnie blok p.cz. decyduje o ~selektywności~ odbiornika: głowica
  TEXT ma pasmo szerokie, kilkanaście MHz, a p.cz. dokładnie dopasowane do
  TEXT jednego kanału.
  # a bar of the gain of each stage, dB
  SET_COLOURS 1, 4
  FILLED_BAR 60, 360, 100, 400
  FILLED_BAR 160, 300, 200, 400
  FILLED_BAR 260, 240, 300, 400
  FILLED_BAR 360, 250, 400, 400
  SET_COLOURS 0, 4
  LINE 40, 400, 600, 400
  MOVE_PEN 420, 280
  TEXT kolejne stopnie
  TEXT podnoszą poziom
  TEXT sygnału; filtr OFP
  TEXT go obniża
  END_OF_PAGE

page 2
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Schemat bloku p.cz.~
  TEXT Dziś blok p.cz. to filtr z akustyczną falą powierzchniową (~filtr OFP~)
  TEXT i jeden układ scalony: wzmacniacz, detektor, ARW i ARCz.
  MOVE_PEN 0, 0
  PICTURE PCZSCHEM.CGV
  MOVE_PEN 54, 146
  TEXT Filtr OFP
  MOVE_PEN 189, 146
  TEXT Wzmacniacz
  TEXT p.cz.
  MOVE_PEN 324, 146
  TEXT Detektor
  TEXT wizji
  MOVE_PEN 459, 146
  TEXT Wzmacniacz
  TEXT wstępny
  MOVE_PEN 189, 253
  TEXT ARW
  MOVE_PEN 459, 253
  TEXT ARCz
  MOVE_PEN 30, 238
  TEXT do głowicy
  MOVE_PEN 566, 238
  TEXT głow.
  MOVE_PEN 8, 120
  TEXT z głowicy
  MOVE_PEN 566, 138
  TEXT wizja
  MOVE_PEN 150, 336
  TEXT impulsy linii (kluczowanie)
  MOVE_PEN 24, 375
  TEXT Prawy przycisk objaśnia blok; lewy na filtrze, ARW lub detektorze
  TEXT prowadzi do jego omówienia.
  SET_VARIABLE 1=3
  SET_VARIABLE 2=3
  SET_VARIABLE 3=7
  SET_VARIABLE 5=6
  SET_VARIABLE 7=6
  END_OF_PAGE

section 3
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Charakterystyka p.cz.~ i ~zbocze Nyquista~
  TEXT Nośna wizji (38 MHz) leży w połowie zbocza: wzmocnienie ma tu 50 %.
  TEXT Nośna fonii (31,5 MHz) jest stłumiona do kilku procent, by nie dawała
  TEXT na obrazie drobnej kratki. Wskaż prawym przyciskiem części krzywej.
  MOVE_PEN 0, 0
  PICTURE PCZCHAR.CGV
  MOVE_PEN 64, 102
  TEXT K
  MOVE_PEN 20, 123
  TEXT 100%
  MOVE_PEN 28, 223
  TEXT 50%
  MOVE_PEN 62, 340
  TEXT 30
  MOVE_PEN 130, 340
  TEXT 31,5
  MOVE_PEN 462, 340
  TEXT 38
  MOVE_PEN 528, 340
  TEXT 39,5
  MOVE_PEN 580, 310
  TEXT MHz
  MOVE_PEN 24, 375
  TEXT Pasmo wizji rozciąga się od 38 MHz w dół do ok. 32 MHz: widmo po
  TEXT przemianie w głowicy jest odwrócone.
  END_OF_PAGE

page 4
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT Dlaczego ~zbocze Nyquista~?
  TEXT Nadajnik wysyła obie wstęgi boczne tylko dla częstotliwości wizji do
  TEXT 0,75 MHz (~wstęga szczątkowa~), wyższe - tylko w jednej wstędze.
  TEXT Bez zbocza niskie częstotliwości miałyby podwójną amplitudę.
  TEXT Zbocze symetryczne wokół nośnej sprawia, że suma obu wstęg jest stała:
  TEXT czerwona - wstęga górna, niebieska - dolna, czarna - ich suma.
  LINE 60, 380, 600, 380
  LINE 330, 380, 330, 150
  CALC_A 0
  CALC_B 380-200*(0.5+ARCTAN(-6)/3.1416)
  CALC_D 380-200
  REPEAT 60
    CALC_A %A+1
    CALC_C 380-200*(0.5+ARCTAN((%A-30)/5)/3.1416)
    SET_COLOURS 4, 0
    LINE 60+(%A-1)*9, %B, 60+%A*9, %C
    SET_COLOURS 1, 0
    LINE 60+(%A-1)*9, 760-%B-200, 60+%A*9, 760-%C-200
    CALC_B %C
  END_REPEAT
  SET_COLOURS 0, 4
  LINE 60, 180, 600, 180
  MOVE_PEN 316, 386
  TEXT 38 MHz
  MOVE_PEN 24, 400
  TEXT Zbocze za strome lub przesunięte daje smużenie i "plastikowy" obraz.
  END_OF_PAGE

page 5
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Pułapki~ i ~filtr OFP~
  TEXT
  TEXT Pułapki to obwody rezonansowe, które wycinają wąskie pasmo:
  TEXT     30 MHz     nośna wizji kanału sąsiedniego górnego,
  TEXT     31,5 MHz   własna nośna fonii (tłumiona do ok. 5 %),
  TEXT     39,5 MHz   nośna fonii kanału sąsiedniego dolnego.
  TEXT Bez nich na obrazie widać drobną kratkę albo przesuwające się pasy,
  TEXT a przy silnym sąsiednim nadajniku - jego obraz w tle.
  TEXT
  TEXT W starszych odbiornikach charakterystykę tworzyło kilkanaście obwodów
  TEXT LC, strojonych rdzeniami wg wobuloskopu. ~Filtr OFP~ (z akustyczną
  TEXT falą powierzchniową) ma ją "zapisaną" w kształcie elektrod na płytce
  TEXT piezoelektrycznej i nie wymaga strojenia. Tłumi on sygnał o ok. 20 dB,
  TEXT więc przed nim stoi wzmacniacz wstępny p.cz.
  # the filter: a crystal plate with two comb transducers, input left, output right
  RECTANGLE 150, 250, 490, 330
  LINE 176, 262, 276, 262
  LINE 176, 318, 276, 318
  LINE 364, 262, 464, 262
  LINE 364, 318, 464, 318
  CALC_A 0
  REPEAT 4
    LINE 180+%A*24, 262, 180+%A*24, 306
    LINE 192+%A*24, 318, 192+%A*24, 274
    LINE 368+%A*24, 262, 368+%A*24, 306
    LINE 380+%A*24, 318, 380+%A*24, 274
    CALC_A %A+1
  END_REPEAT
  SET_COLOURS 4, 0
  LINE 290, 290, 350, 290
  LINE 342, 284, 350, 290
  LINE 342, 296, 350, 290
  SET_COLOURS 0, 4
  MOVE_PEN 150, 340
  TEXT wejście        fala          wyjście
  MOVE_PEN 150, 354
  TEXT  (nadajnik)   akustyczna    (odbiornik)
  END_OF_PAGE

section 6
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~ARW~ - automatyczna regulacja wzmocnienia
  TEXT Sygnał z anteny zmienia się w stosunku 1000:1, a na detektorze musi mieć
  TEXT stałą wartość. ARW mierzy poziom sygnału i steruje wzmocnieniem.
  TEXT
  TEXT   ~ARW kluczowana~ mierzy szczyty impulsów synchronizacji (przy
  TEXT   modulacji negatywnej to największy, stały poziom), tylko w chwilach
  TEXT   impulsów powrotu linii. Treść obrazu nie wpływa na wzmocnienie,
  TEXT   a krótkie zakłócenia między impulsami - też nie.
  TEXT
  TEXT   ~ARW opóźniona~: najpierw zmniejsza się wzmocnienie p.cz., a głowicy
  TEXT   dopiero przy silnym sygnale (ok. 1 mV). Przy słabym sygnale głowica
  TEXT   pracuje z pełnym wzmocnieniem i najmniejszym szumem.
  # output level against the aerial level: constant above the AGC threshold
  LINE 100, 400, 580, 400
  LINE 100, 400, 100, 200
  SET_COLOURS 4, 0
  CALC_A 0
  CALC_B 400
  REPEAT 48
    CALC_A %A+1
    CALC_C 400-170*(1-EXP(-%A/6))
    LINE 100+(%A-1)*10, %B, 100+%A*10, %C
    CALC_B %C
  END_REPEAT
  SET_COLOURS 0, 4
  MOVE_PEN 108, 200
  TEXT U wyjściowe
  MOVE_PEN 380, 406
  TEXT U z anteny (log)
  MOVE_PEN 300, 240
  TEXT poziom stały dzięki ARW
  END_OF_PAGE

page 7
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Detektor wizji~
  TEXT Detektor odzyskuje obwiednię zmodulowanej nośnej, czyli ~sygnał wizji~.
  TEXT Prosty detektor to dioda z filtrem RC; w układach scalonych pracuje
  TEXT ~detektor synchroniczny~ (mnoży sygnał przez odtworzoną nośną 38 MHz),
  TEXT który ma mniej zniekształceń i nie daje produktów fonii z chrominancją.
  TEXT Przy modulacji negatywnej szczyty obwiedni to impulsy synchronizacji.
  # a carrier modulated by one line: sync at 100 %, black 75 %, then a ramp to white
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
  MOVE_PEN 30, 340
  TEXT synchr.
  MOVE_PEN 100, 170
  TEXT czerń 75 %
  MOVE_PEN 500, 220
  TEXT biel 10 %
  MOVE_PEN 24, 375
  TEXT Czerwona linia - obwiednia, czyli sygnał na wyjściu detektora.
  TEXT Na detektorze powstaje też różnica nośnych: fonia 6,5 MHz.
  END_OF_PAGE

page 8
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Uszkodzenia bloku p.cz.~
  TEXT
  TEXT  jasny raster, szum, brak dźwięku   nie pracuje wzmacniacz p.cz.
  TEXT  obraz bardzo kontrastowy, "rwie"   brak ARW (wzmocnienie maksymalne)
  TEXT  się, dźwięk brzęczy
  TEXT  obraz słaby, zaszumiony mimo       ARW stale zmniejsza wzmocnienie
  TEXT  dobrego sygnału
  TEXT  drobna kratka lub "mora"           rozstrojona pułapka 31,5 MHz
  TEXT  obraz rozmyty albo z powidokiem    zła charakterystyka, filtr OFP
  TEXT  obraz ucieka po nagrzaniu          ARCz lub jej dyskryminator
  SET_COLOURS 4, 0
  LINE 296, 36, 296, 150
  SET_COLOURS 0, 4
  MOVE_PEN 24, 180
  TEXT ~Podsumowanie~
  TEXT  1. P.cz. wizji 38 MHz, fonii 31,5 MHz; wzmocnienie 60 - 70 dB.
  TEXT  2. Nośna wizji leży w połowie zbocza Nyquista (50 %).
  TEXT  3. Pułapki: 30 MHz, 31,5 MHz (tłumienie fonii), 39,5 MHz.
  TEXT  4. Filtr OFP kształtuje charakterystykę i nie wymaga strojenia.
  TEXT  5. ARW kluczowana mierzy szczyty synchronizacji; ARW głowicy
  TEXT     jest opóźniona.
  TEXT  6. Detektor wizji odzyskuje obwiednię i daje fonię 6,5 MHz.
  END_OF_PAGE
