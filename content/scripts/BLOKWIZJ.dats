# BLOK WIZJI: the video amplifier, in three sections.

section 1
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Blok wizji~ - wzmacniacz sygnału wizji
  TEXT
  TEXT Z detektora wychodzi ~sygnał wizji~ o amplitudzie ok. 2 V. Kineskop
  TEXT potrzebuje na katodzie ok. 80 - 100 V międzyszczytowo, by przejść od
  TEXT czerni do pełnej bieli. Blok wizji:
  TEXT   - wzmacnia sygnał ok. 40 razy w paśmie od 0 do 5 - 6 MHz,
  TEXT   - pozwala zmieniać ~kontrast~ (amplitudę) i ~jasność~ (poziom czerni),
  TEXT   - wycina ~pułapką~ nośną fonii 6,5 MHz z sygnału wizji,
  TEXT   - oddaje sygnał separatorowi synchronizacji i torowi fonii.
  TEXT
  TEXT Wzmacniacz musi przenosić ~składową stałą~: ona niesie średnią jasność
  TEXT sceny. Dlatego stopnie łączy się bezpośrednio albo odtwarza się ją
  TEXT układem poziomującym (~klamrowanie~) na poziomie czerni.
  RECTANGLE 60, 300, 180, 350
  RECTANGLE 260, 300, 400, 350
  RECTANGLE 480, 300, 600, 350
  LINE 180, 325, 260, 325
  LINE 400, 325, 480, 325
  LINE 330, 350, 330, 390
  LINE 330, 390, 480, 390
  MOVE_PEN 68, 306
  TEXT Detektor
  TEXT 2 V
  MOVE_PEN 268, 306
  TEXT Wzmacniacz
  TEXT wizji x 40
  MOVE_PEN 488, 306
  TEXT Katoda
  TEXT 80 V
  MOVE_PEN 340, 394
  PLAIN_TEXT do separatora i fonii
  END_OF_PAGE

page 2
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Stopień końcowy wizji~
  TEXT Tranzystor wysokonapięciowy (zasilanie ok. 180 V) steruje ~katodą~
  TEXT kineskopu. Im niższe napięcie katody względem siatki g1, tym większy
  TEXT prąd strumienia i jaśniejszy punkt. Wskaż elementy prawym przyciskiem.
  MOVE_PEN 0, 0
  PICTURE WIZSTOP.CGV
  MOVE_PEN 250, 82
  TEXT +180 V
  MOVE_PEN 6, 226
  TEXT z det.
  MOVE_PEN 520, 160
  TEXT kineskop
  MOVE_PEN 448, 172
  PLAIN_TEXT K
  MOVE_PEN 476, 172
  PLAIN_TEXT g1
  MOVE_PEN 24, 360
  TEXT Rezystor obciążenia i pojemność katody (ok. 10 pF) tworzą filtr
  TEXT dolnoprzepustowy; cewka korekcyjna wyrównuje pasmo do 5 - 6 MHz.
  TEXT Lewy przycisk na kontraście lub jasności prowadzi do ich omówienia.
  SET_VARIABLE 2=4
  SET_VARIABLE 8=4
  SET_VARIABLE 4=6
  SET_VARIABLE 1=7
  END_OF_PAGE

page 3
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Sygnał wizji~ jednej linii (64 µs): schodki szarości
  TEXT Impuls synchronizacji (4,7 µs) leży poniżej czerni, potem tylny
  TEXT próg, 52 µs treści obrazu i przedni próg. Tu treścią jest osiem
  TEXT schodków od bieli do czerni, jak na pasach obrazu kontrolnego.
  # 1 us = 8 px, 0 at x 60; black level y 300, white y 150, sync y 345
  LINE 40, 300, 620, 300
  SET_COLOURS 4, 0
  LINE 60, 300, 60, 345
  LINE 60, 345, 98, 345
  LINE 98, 345, 98, 300
  LINE 98, 300, 148, 300
  CALC_A 0
  CALC_B 148
  REPEAT 8
    CALC_C 150+%A*150/7
    LINE %B, 300, %B, %C
    LINE %B, %C, %B+52, %C
    LINE %B+52, %C, %B+52, 300
    CALC_B %B+52
    CALC_A %A+1
  END_REPEAT
  LINE 564, 300, 572, 300
  LINE 572, 300, 572, 345
  SET_COLOURS 0, 4
  MOVE_PEN 150, 132
  TEXT biel
  MOVE_PEN 566, 290
  PLAIN_TEXT czerń
  MOVE_PEN 40, 352
  TEXT synchronizacja (poniżej czerni)
  MOVE_PEN 24, 380
  TEXT Na wyjściu wzmacniacza (katoda) sygnał jest odwrócony: biel to
  TEXT najniższe napięcie katody, impulsy synchronizacji - najwyższe.
  END_OF_PAGE

section 4
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Kontrast~ i ~jasność~
  TEXT Kontrast zmienia ~amplitudę~ sygnału wizji (wzmocnienie), jasność -
  TEXT jego ~poziom stały~ względem odcięcia kineskopu. Czerwona linia: ten
  TEXT sam sygnał przy mniejszym kontraście; niebieska: przy większej jasności.
  LINE 40, 330, 620, 330
  CALC_A 0
  CALC_B 330
  CALC_D 330
  REPEAT 70
    CALC_A %A+1
    CALC_C 250-70*SIN(%A/5)
    SET_COLOURS 0, 4
    LINE 32+%A*8, %B, 40+%A*8, %C
    CALC_B %C
  END_REPEAT
  CALC_A 0
  CALC_B 290
  REPEAT 70
    CALC_A %A+1
    CALC_C 290-35*SIN(%A/5)
    SET_COLOURS 4, 0
    LINE 32+%A*8, %B, 40+%A*8, %C
    CALC_B %C
  END_REPEAT
  CALC_A 0
  CALC_B 200
  REPEAT 70
    CALC_A %A+1
    CALC_C 200-70*SIN(%A/5)
    SET_COLOURS 1, 0
    LINE 32+%A*8, %B, 40+%A*8, %C
    CALC_B %C
  END_REPEAT
  SET_COLOURS 0, 4
  MOVE_PEN 40, 336
  TEXT poziom odcięcia (czerń)
  MOVE_PEN 24, 374
  TEXT Jasność ustawia się tak, by poziom czerni wypadał tuż przy odcięciu.
  TEXT Za duża: czerń szarzeje; za mała: ciemne szczegóły znikają.
  END_OF_PAGE

page 5
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Charakterystyka kineskopu~: prąd strumienia a napięcie siatka-katoda
  TEXT Poniżej napięcia ~odcięcia~ (ok. -70 V) strumień nie płynie. Powyżej
  TEXT prąd rośnie szybciej niż liniowo (jak U do potęgi 2,5 - ~gamma~).
  TEXT Sygnał wizji "porusza" punkt pracy wzdłuż tej krzywej.
  LINE 80, 380, 600, 380
  LINE 520, 380, 520, 110
  SET_COLOURS 4, 0
  CALC_A 0
  CALC_B 380
  REPEAT 40
    CALC_A %A+1
    CALC_C 380-250*(%A/40)^2.5
    LINE 200+(%A-1)*8, %B, 200+%A*8, %C
    CALC_B %C
  END_REPEAT
  SET_COLOURS 1, 0
  LINE 200, 384, 200, 420
  LINE 360, 384, 360, 420
  LINE 200, 410, 360, 410
  SET_COLOURS 0, 4
  MOVE_PEN 150, 362
  TEXT odcięcie
  MOVE_PEN 528, 110
  TEXT I
  MOVE_PEN 528, 386
  TEXT 0 V
  MOVE_PEN 370, 404
  TEXT sygnał: czerń .. biel
  MOVE_PEN 40, 386
  TEXT U g1-k
  END_OF_PAGE

page 6
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Pasmo wzmacniacza~ i ~korekcja~
  TEXT Pasmo 5 MHz pozwala narysować ok. 520 punktów w linii. Bez korekcji
  TEXT pojemność katody obcina pasmo (czarna krzywa): obraz jest ~rozmyty~.
  TEXT Cewka korekcyjna podnosi wzmocnienie przy wysokich częstotliwościach
  TEXT (czerwona). Przekorygowany wzmacniacz daje białe obwódki na krawędziach.
  LINE 60, 380, 600, 380
  LINE 60, 380, 60, 120
  CALC_A 0
  CALC_B 160
  REPEAT 60
    CALC_A %A+1
    CALC_C 380-220/SQRT(1+SQR(%A/20))
    LINE 60+(%A-1)*9, %B, 60+%A*9, %C
    CALC_B %C
  END_REPEAT
  SET_COLOURS 4, 0
  CALC_A 0
  CALC_B 160
  REPEAT 60
    CALC_A %A+1
    CALC_C 380-220*(1+0.6*SQR(%A/35))/SQRT(1+SQR(SQR(%A/35)))
    LINE 60+(%A-1)*9, %B, 60+%A*9, %C
    CALC_B %C
  END_REPEAT
  SET_COLOURS 0, 4
  LINE 60, 160, 600, 160
  MOVE_PEN 400, 386
  TEXT f: 0 .. 6 MHz
  MOVE_PEN 70, 120
  TEXT K
  END_OF_PAGE

section 7
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Odbiór fonii 6,5 MHz~ i zabezpieczenia
  TEXT
  TEXT Sygnał z detektora niesie także ~fonię różnicową~ 6,5 MHz. Przed
  TEXT wzmacniaczem wizji odbiera ją filtr ceramiczny 6,5 MHz i kieruje do
  TEXT toru fonii. ~Pułapka 6,5 MHz~ w torze wizji usuwa resztę: bez niej na
  TEXT obrazie widać drobną, ruchomą kratkę w rytm dźwięku.
  TEXT
  TEXT W normie B/G fonia różnicowa ma 5,5 MHz; odbiorniki dwunormowe mają
  TEXT dwa filtry i dwie pułapki, przełączane razem z normą.
  TEXT
  TEXT ~Ograniczenie prądu strumienia~: prąd anody kineskopu mierzy się
  TEXT w obwodzie wysokiego napięcia. Gdy przekroczy dopuszczalny (ok. 300 µA
  TEXT w odbiorniku czarno-białym), układ zmniejsza kontrast i jasność. Chroni
  TEXT to transformator linii i luminofor.
  TEXT
  TEXT ~Wygaszanie~: podczas powrotów linii i pola stopień wizji zatyka
  TEXT strumień, by na ekranie nie było widać linii powrotu.
  MOVE_PEN 0, 0
  PICTURE WIZLINIA.CGV
  MOVE_PEN 300, 256
  PLAIN_TEXT 64 µs
  MOVE_PEN 108, 326
  PLAIN_TEXT 12 µs
  MOVE_PEN 36, 286
  PLAIN_TEXT 1 V
  MOVE_PEN 20, 373
  PLAIN_TEXT 0,3 V
  MOVE_PEN 36, 411
  PLAIN_TEXT 0 V
  END_OF_PAGE

page 8
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Uszkodzenia bloku wizji~
  TEXT
  TEXT  jasny raster, brak obrazu, dźwięk   przerwa w stopniu końcowym
  TEXT  jest                                (katoda bez napięcia)
  TEXT  ciemny ekran, dźwięk jest           zwarty tranzystor końcowy
  TEXT                                      lub brak zasilania 180 V
  TEXT  obraz negatywowy, blady             zła polaryzacja, uszkodzenie g1
  TEXT  smugi za krawędziami, rozmycie      cewka korekcyjna, obciążenie
  TEXT  ruchoma kratka w rytm dźwięku       rozstrojona pułapka 6,5 MHz
  TEXT  kontrast lub jasność nie działa     potencjometr, jego zasilanie
  SET_COLOURS 4, 0
  LINE 304, 36, 304, 150
  SET_COLOURS 0, 4
  MOVE_PEN 24, 180
  TEXT ~Podsumowanie~
  TEXT  1. Blok wizji wzmacnia sygnał z ok. 2 V do 80 - 100 V na katodzie.
  TEXT  2. Pasmo 0 .. 5-6 MHz, ze składową stałą (poziom czerni).
  TEXT  3. Kontrast - amplituda sygnału; jasność - napięcie g1 względem katody.
  TEXT  4. Kineskop odcina strumień przy ok. -70 V; charakterystyka gamma.
  TEXT  5. Filtr 6,5 MHz oddaje fonię, pułapka 6,5 MHz chroni obraz.
  TEXT  6. Ograniczenie prądu strumienia i wygaszanie powrotów.
  END_OF_PAGE
