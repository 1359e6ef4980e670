# BLOK FONII: the intercarrier sound channel, in three sections:
# the sound in the signal, the blocks of the channel, the receiver in service.
# style: strict

section 1
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Blok fonii~ - tor dźwięku odbiornika
  TEXT
  TEXT Dźwięk programu nadaje się na osobnej nośnej fonii, leżącej 6,5 MHz
  TEXT nad nośną wizji (normy D i K, Polska). Nośna ma ~modulację częstotliwości~
  TEXT (FM): w rytm dźwięku jej częstotliwość odchyla się od spoczynkowej
  TEXT najwyżej o ±50 kHz - to ~dewiacja~. Nadajnik podbija wysokie tony: to
  TEXT ~preemfaza~ o stałej czasowej 50 µs. W normie D1 (z NICAM) moc nośnej
  TEXT fonii jest 20 razy mniejsza od mocy nośnej wizji (13 dB).
  TEXT
  TEXT Dlaczego FM, a nie AM jak w wizji? Zakłócenia i szumy zmieniają głównie
  TEXT amplitudę. W torze FM amplitudę można obciąć bez straty informacji, bo
  TEXT tę niesie częstotliwość: dźwięk jest czysty mimo zakłóceń, które na
  TEXT obrazie widać jako plamki.
  TEXT
  TEXT Tor fonii wydziela sygnał dźwięku, usuwa zmiany amplitudy, zamienia
  TEXT odchyłkę częstotliwości na napięcie m.cz. i wzmacnia je do głośnika.
  # the tone and the FM carrier it modulates: phase 0.6 x + 4 sin(x/30)
  LINE 150, 280, 610, 280
  SET_COLOURS 1, 0
  CALC_A 0
  CALC_B 280-18
  REPEAT 230
    CALC_A %A+1
    CALC_C 280-18*COS(%A/30)
    LINE 148+%A*2, %B, 150+%A*2, %C
    CALC_B %C
  END_REPEAT
  SET_COLOURS 0, 4
  LINE 150, 350, 610, 350
  SET_COLOURS 4, 0
  CALC_A 0
  CALC_B 350
  REPEAT 230
    CALC_A %A+1
    CALC_C 350-26*SIN(0.6*%A+4*SIN(%A/30))
    LINE 148+%A*2, %B, 150+%A*2, %C
    CALC_B %C
  END_REPEAT
  SET_COLOURS 0, 4
  MOVE_PEN 24, 266
  TEXT dźwięk
  MOVE_PEN 24, 336
  TEXT nośna FM
  MOVE_PEN 24, 392
  TEXT Gdzie napięcie dźwięku jest największe, nośna drga najgęściej (nie w skali).
  END_OF_PAGE

page 2
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT Nośne wizji i fonii w kanale i w p.cz.
  TEXT Przykład: kanał R8. Nośna wizji 191,25 MHz, nośna fonii
  TEXT 191,25 + 6,5 = 197,75 MHz. ~Heterodyna~ głowicy pracuje nad sygnałem:
  TEXT 191,25 + 38 = 229,25 MHz. Po przemianie w głowicy:
  TEXT     wizja:  229,25 - 191,25 = 38 MHz,
  TEXT     fonia:  229,25 - 197,75 = 31,5 MHz.
  TEXT Fonia, w kanale wyższa, w p.cz. leży niżej od wizji: widmo jest
  TEXT odwrócone, bo heterodyna leży nad sygnałem. Odstęp 6,5 MHz zostaje.
  TEXT Prawy przycisk na kresce nośnej objaśnia ją.
  MOVE_PEN 40, 170
  PICTURE FONPCZ.CGV
  MOVE_PEN 112, 174
  PLAIN_TEXT wizja
  MOVE_PEN 177, 210
  PLAIN_TEXT fonia
  MOVE_PEN 472, 174
  PLAIN_TEXT heterodyna
  MOVE_PEN 40, 226
  PLAIN_TEXT w.cz.
  MOVE_PEN 108, 258
  PLAIN_TEXT 191,25
  MOVE_PEN 173, 258
  PLAIN_TEXT 197,75
  MOVE_PEN 488, 258
  PLAIN_TEXT 229,25
  MOVE_PEN 592, 243
  PLAIN_TEXT MHz
  MOVE_PEN 40, 326
  PLAIN_TEXT p.cz.
  MOVE_PEN 120, 302
  PLAIN_TEXT 6,5 MHz
  MOVE_PEN 99, 358
  PLAIN_TEXT 31,5
  MOVE_PEN 172, 358
  PLAIN_TEXT 38
  MOVE_PEN 306, 343
  PLAIN_TEXT MHz
  MOVE_PEN 24, 390
  TEXT Obie osie: 1 MHz = 10 punktów. Wysokości kresek nie w skali.
  END_OF_PAGE

page 3
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Fonia różnicowa~ - dźwięk z różnicy nośnych
  TEXT Wzmacniacz p.cz. przenosi obie nośne: wizji 38 MHz i fonii 31,5 MHz,
  TEXT tę drugą osłabioną, na niskiej ~półce fonii~. Detektor wizji jest elementem
  TEXT nieliniowym, więc obie nośne mieszają się w nim. Powstaje ich różnica
  TEXT 38 - 31,5 = 6,5 MHz, z tą samą modulacją FM co nośna fonii. Taki odbiór
  TEXT dźwięku to ~system różnicowy~.
  TEXT
  TEXT Zaleta: różnicę ustala nadajnik, nie heterodyna. Przykład: heterodyna
  TEXT odpłynęła o 0,1 MHz w górę. Wizja ma wtedy 38,1 MHz, fonia 31,6 MHz,
  TEXT a różnica nadal 38,1 - 31,6 = 6,5 MHz: dźwięk się nie rozstraja.
  TEXT
  TEXT Warunek: nośna wizji nie może zniknąć. Przy modulacji negatywnej biel
  TEXT to ok. 10 % amplitudy nośnej (nośna resztkowa): nośna jest zawsze obecna.
  TEXT Wada: nośna 6,5 MHz dostaje też zmiany amplitudy od obrazu i impulsów
  TEXT pola 50 Hz. Gdy nośna fonii w p.cz. jest za silna albo ogranicznik nie
  TEXT usuwa tych zmian, słychać ~brum~ - brzęczenie 50 Hz.
  # where the difference appears: the IF, the video detector, two outputs
  RECTANGLE 40, 300, 160, 340
  RECTANGLE 240, 300, 380, 340
  RECTANGLE 470, 270, 610, 300
  RECTANGLE 470, 340, 610, 370
  LINE 160, 320, 240, 320
  LINE 380, 320, 420, 320
  LINE 420, 285, 420, 355
  LINE 420, 285, 470, 285
  LINE 420, 355, 470, 355
  CIRCLE 420, 320, 2
  MOVE_PEN 48, 306
  TEXT P.cz.
  TEXT 38 i 31,5
  MOVE_PEN 248, 306
  TEXT Detektor
  TEXT wizji
  MOVE_PEN 478, 278
  TEXT wizja 0 - 6 MHz
  MOVE_PEN 478, 348
  TEXT fonia 6,5 MHz
  END_OF_PAGE

section 4
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Schemat toru fonii~
  TEXT Sygnał 6,5 MHz przechodzi przez filtr, wzmacniacz ograniczający
  TEXT i detektor FM; po deemfazie wzmacniacz m.cz. zasila głośnik. Prawy przycisk
  TEXT na bloku pokazuje objaśnienie, lewy prowadzi do strony o tym bloku.
  MOVE_PEN 0, 0
  PICTURE FONSCHEM.CGV
  MOVE_PEN 28, 156
  TEXT Filtr
  TEXT 6,5 MHz
  MOVE_PEN 134, 163
  TEXT Ogranicznik
  MOVE_PEN 248, 156
  TEXT Detektor
  TEXT FM
  MOVE_PEN 358, 163
  TEXT Deemfaza
  MOVE_PEN 468, 156
  TEXT Wzmacniacz
  TEXT m.cz.
  MOVE_PEN 320, 218
  TEXT obwód fazujący
  MOVE_PEN 520, 236
  TEXT głośność
  MOVE_PEN 24, 290
  TEXT Cały tor, bez filtru, obwodu fazującego i wzmacniacza mocy, mieści się
  TEXT zwykle w jednym układzie scalonym. Głośność reguluje się napięciem
  TEXT stałym, z potencjometru albo z układu zdalnego sterowania.
  TEXT
  TEXT Kolejne strony omawiają bloki po kolei, od filtru do głośnika.
  SET_VARIABLE 1=5
  SET_VARIABLE 2=6
  SET_VARIABLE 3=7
  SET_VARIABLE 4=9
  SET_VARIABLE 5=11
  SET_VARIABLE 6=12
  SET_VARIABLE 7=12
  END_OF_PAGE

page 5
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Filtr ceramiczny~ 6,5 MHz
  TEXT Z detektora wizji wychodzi cały sygnał wizji (0 - 6 MHz) i nośna 6,5 MHz.
  TEXT Filtr ceramiczny - płytka piezoelektryczna z elektrodami - przepuszcza
  TEXT wąskie pasmo wokół 6,5 MHz, nieco szersze niż zakres dewiacji
  TEXT (6,45 - 6,55 MHz, czyli 6,5 MHz ± 50 kHz), bo sygnał FM ma jeszcze wstęgi
  TEXT boczne. Sygnał wizji zostaje odcięty. Filtr nie wymaga strojenia.
  TEXT W torze wizji ~pułapka 6,5 MHz~ działa odwrotnie: wycina nośną fonii,
  TEXT by nie dawała na obrazie drobnej, ruchomej kratki.
  # a resonance curve 1/sqrt(1+(Q(f/6.5-6.5/f))^2), Q = 40, f 5..8 MHz, 180 px a MHz
  LINE 60, 380, 610, 380
  LINE 60, 380, 60, 150
  SET_COLOURS 1, 0
  LINE 321, 380, 321, 170
  LINE 339, 380, 339, 170
  SET_COLOURS 4, 0
  CALC_A 0
  CALC_B 380-200/SQRT(1+SQR(40*(5/6.5-6.5/5)))
  REPEAT 108
    CALC_A %A+1
    CALC_D 5+%A/36
    CALC_C 380-200/SQRT(1+SQR(40*(%D/6.5-6.5/%D)))
    LINE 55+%A*5, %B, 60+%A*5, %C
    CALC_B %C
  END_REPEAT
  SET_COLOURS 0, 4
  LINE 150, 380, 150, 385
  LINE 330, 380, 330, 385
  LINE 510, 380, 510, 385
  LINE 56, 180, 60, 180
  MOVE_PEN 40, 172
  PLAIN_TEXT 1
  MOVE_PEN 68, 140
  PLAIN_TEXT K
  MOVE_PEN 114, 388
  PLAIN_TEXT 5,5 (B/G)
  MOVE_PEN 306, 388
  PLAIN_TEXT 6,5 MHz
  MOVE_PEN 498, 388
  PLAIN_TEXT 7,5
  MOVE_PEN 346, 160
  PLAIN_TEXT ±50 kHz
  MOVE_PEN 24, 408
  PLAIN_TEXT Przykładowa krzywa filtru. Nośna 5,5 MHz (B/G) leży poza jego pasmem.
  END_OF_PAGE

page 6
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Wzmacniacz ograniczający~
  TEXT Informację niesie częstotliwość, nie amplituda. Amplituda nośnej 6,5 MHz
  TEXT zmienia się jednak w rytm obrazu, impulsów pola i zakłóceń. Kilka
  TEXT stopni różnicowych wzmacnia sygnał tak mocno, że zostaje obcięty z obu
  TEXT stron: na wyjściu jest prostokąt o stałej amplitudzie i tej samej
  TEXT częstotliwości. Obcinanie zaczyna się już przy słabej stacji, więc
  TEXT głośność nie zależy od siły sygnału.
  LINE 40, 200, 600, 200
  SET_COLOURS 1, 0
  CALC_A 0
  CALC_B 200
  REPEAT 140
    CALC_A %A+1
    CALC_C 200-(30+20*SIN(%A/23))*SIN(%A*0.7)
    LINE 36+%A*4, %B, 40+%A*4, %C
    CALC_B %C
  END_REPEAT
  SET_COLOURS 4, 0
  LINE 40, 330, 600, 330
  CALC_A 0
  CALC_B 330
  REPEAT 140
    CALC_A %A+1
    CALC_C 330-25*SIN(%A*0.7)/ABS(SIN(%A*0.7)+0.0001)
    LINE 36+%A*4, %B, 40+%A*4, %C
    CALC_B %C
  END_REPEAT
  SET_COLOURS 0, 4
  MOVE_PEN 40, 116
  TEXT wejście (niebieski): amplituda się zmienia
  MOVE_PEN 40, 364
  TEXT wyjście (czerwony): stała amplituda, ta sama częstotliwość
  MOVE_PEN 40, 392
  TEXT Przebiegi nie w skali czasu.
  END_OF_PAGE

page 7
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Detektor FM~ i jego krzywa S
  TEXT Detektor FM zamienia odchyłkę częstotliwości na napięcie. Jego
  TEXT charakterystyka ma kształt litery S: środek musi wypadać dokładnie na
  TEXT 6,5 MHz, a część prosta obejmować całą dewiację, od 6,45 do 6,55 MHz.
  TEXT Przykład: odchyłka +25 kHz daje połowę napięcia odchyłki +50 kHz,
  TEXT a odchyłka -25 kHz to samo napięcie z przeciwnym znakiem.
  TEXT Prawy przycisk na częściach krzywej objaśnia je.
  SET_COLOURS 4, 0
  MOVE_PEN 0, 0
  PICTURE FONSKRZ.CGV
  SET_COLOURS 1, 0
  LINE 290, 190, 290, 410
  LINE 350, 190, 350, 410
  SET_COLOURS 0, 4
  MOVE_PEN 228, 282
  PLAIN_TEXT 6,5 MHz
  MOVE_PEN 360, 394
  PLAIN_TEXT ±50 kHz
  MOVE_PEN 528, 284
  PLAIN_TEXT f
  MOVE_PEN 330, 176
  PLAIN_TEXT U m.cz.
  MOVE_PEN 24, 392
  PLAIN_TEXT nie w skali
  END_OF_PAGE

page 8
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Detektor stosunkowy~
  TEXT Obwody L1 C1 i L2 C2 są strojone na 6,5 MHz. Uzwojenie L3, sprzężone
  TEXT z L1, podaje na odczep L2 napięcie obwodu pierwotnego. Każda dioda
  TEXT dostaje sumę wektorową tego napięcia i napięcia połowy L2: U1 i U2.
  TEXT Przy 6,5 MHz napięcie L2 jest przesunięte o 90°, więc U1 = U2 i na
  TEXT wyjściu jest zero. Gdy częstotliwość rośnie lub maleje, przesunięcie
  TEXT się zmienia: jedna suma rośnie, druga maleje, wyjście daje m.cz.
  MOVE_PEN 120, 140
  PICTURE FONSTOS.CGV
  MOVE_PEN 108, 166
  PLAIN_TEXT we
  MOVE_PEN 128, 213
  PLAIN_TEXT C1
  MOVE_PEN 170, 264
  PLAIN_TEXT L1
  MOVE_PEN 144, 280
  PLAIN_TEXT +U
  MOVE_PEN 200, 124
  PLAIN_TEXT L2
  MOVE_PEN 250, 240
  PLAIN_TEXT C2
  MOVE_PEN 292, 194
  PLAIN_TEXT L3
  MOVE_PEN 290, 124
  PLAIN_TEXT D1
  MOVE_PEN 290, 294
  PLAIN_TEXT D2
  MOVE_PEN 334, 180
  PLAIN_TEXT C3
  MOVE_PEN 334, 246
  PLAIN_TEXT C4
  MOVE_PEN 400, 232
  PLAIN_TEXT C5
  MOVE_PEN 440, 180
  PLAIN_TEXT R1
  MOVE_PEN 440, 244
  PLAIN_TEXT R2
  MOVE_PEN 446, 202
  PLAIN_TEXT wy m.cz.
  MOVE_PEN 24, 320
  TEXT Diody są połączone szeregowo, a duży kondensator elektrolityczny C5
  TEXT utrzymuje stałą sumę U1 + U2. Wyjście zależy więc tylko od stosunku
  TEXT U1 do U2 - stąd nazwa. Szybkie zmiany amplitudy nie zmieniają sumy:
  TEXT detektor sam ogranicza. Przykład: przy 6,5 MHz U1 = U2 = 3 V, wyjście 0;
  TEXT przy odchyłce częstotliwości np. U1 = 4 V, U2 = 2 V: suma nadal 6 V,
  TEXT a na wyjściu (U1 - U2) / 2 = 1 V. Spotyka się go w starszych odbiornikach.
  TEXT Prawy przycisk na elemencie objaśnia go.
  END_OF_PAGE

page 9
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Detektor koincydencyjny~
  TEXT W układach scalonych pracuje detektor koincydencyjny. Prostokąt 6,5 MHz
  TEXT z ogranicznika idzie wprost na jedno wejście ~układu mnożącego~, a przez
  TEXT mały kondensator Cs na ~obwód fazujący~ L C R strojony na 6,5 MHz,
  TEXT z niego zaś na drugie wejście. Przy 6,5 MHz obwód przesuwa fazę o 90°.
  TEXT Gdy częstotliwość rośnie, przesunięcie maleje; gdy maleje - rośnie.
  MOVE_PEN 110, 100
  PICTURE FONKWAD.CGV
  MOVE_PEN 118, 120
  PLAIN_TEXT we
  MOVE_PEN 186, 152
  PLAIN_TEXT Cs
  MOVE_PEN 214, 220
  PLAIN_TEXT L
  MOVE_PEN 282, 208
  PLAIN_TEXT C
  MOVE_PEN 318, 208
  PLAIN_TEXT R
  MOVE_PEN 366, 214
  PLAIN_TEXT układ mnożący
  MOVE_PEN 452, 142
  PLAIN_TEXT filtr
  MOVE_PEN 532, 158
  PLAIN_TEXT m.cz.
  MOVE_PEN 24, 300
  TEXT Układ mnożący daje impuls, gdy oba sygnały są jednocześnie dodatnie
  TEXT (koincydencja). Szerokość impulsów zależy od przesunięcia fazy, a filtr
  TEXT dolnoprzepustowy je uśrednia: średnie napięcie odtwarza sygnał m.cz.
  TEXT Jedynym elementem do strojenia jest rdzeń cewki obwodu fazującego.
  TEXT Lewy przycisk na obwodzie fazującym prowadzi do strojenia toru.
  SET_VARIABLE 2=16
  END_OF_PAGE

page 10
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT Detektor koincydencyjny: impulsy i ich średnia
  TEXT Na górze prostokąt z ogranicznika, niżej sygnał z obwodu fazującego
  TEXT i iloczyn obu dla trzech częstotliwości. Czerwona kreska to średnia,
  TEXT czyli napięcie za filtrem. Przebiegi nie w skali czasu.
  # squares of period 80 px from x 170; phase shifts 90, 60 and 120 degrees
  SET_COLOURS 1, 0
  CALC_A 0
  CALC_B 104
  REPEAT 220
    CALC_A %A+1
    CALC_C 94-10*SIN(%A*0.157)/ABS(SIN(%A*0.157)+0.0001)
    LINE 168+%A*2, %B, 170+%A*2, %C
    CALC_B %C
  END_REPEAT
  CALC_D 1.5708
  CALC_A 0
  CALC_B 144
  REPEAT 220
    CALC_A %A+1
    CALC_C 134-10*SIN(%A*0.157-%D)/ABS(SIN(%A*0.157-%D)+0.0001)
    LINE 168+%A*2, %B, 170+%A*2, %C
    CALC_B %C
  END_REPEAT
  SET_COLOURS 0, 4
  CALC_A 0
  CALC_B 184
  REPEAT 220
    CALC_A %A+1
    CALC_C 184-5*(1+SIN(%A*0.157)/ABS(SIN(%A*0.157)+0.0001))*(1+SIN(%A*0.157-%D)/ABS(SIN(%A*0.157-%D)+0.0001))
    LINE 168+%A*2, %B, 170+%A*2, %C
    CALC_B %C
  END_REPEAT
  SET_COLOURS 1, 0
  CALC_D 1.0472
  CALC_A 0
  CALC_B 234
  REPEAT 220
    CALC_A %A+1
    CALC_C 224-10*SIN(%A*0.157-%D)/ABS(SIN(%A*0.157-%D)+0.0001)
    LINE 168+%A*2, %B, 170+%A*2, %C
    CALC_B %C
  END_REPEAT
  SET_COLOURS 0, 4
  CALC_A 0
  CALC_B 274
  REPEAT 220
    CALC_A %A+1
    CALC_C 274-5*(1+SIN(%A*0.157)/ABS(SIN(%A*0.157)+0.0001))*(1+SIN(%A*0.157-%D)/ABS(SIN(%A*0.157-%D)+0.0001))
    LINE 168+%A*2, %B, 170+%A*2, %C
    CALC_B %C
  END_REPEAT
  SET_COLOURS 1, 0
  CALC_D 2.0944
  CALC_A 0
  CALC_B 324
  REPEAT 220
    CALC_A %A+1
    CALC_C 314-10*SIN(%A*0.157-%D)/ABS(SIN(%A*0.157-%D)+0.0001)
    LINE 168+%A*2, %B, 170+%A*2, %C
    CALC_B %C
  END_REPEAT
  SET_COLOURS 0, 4
  CALC_A 0
  CALC_B 364
  REPEAT 220
    CALC_A %A+1
    CALC_C 364-5*(1+SIN(%A*0.157)/ABS(SIN(%A*0.157)+0.0001))*(1+SIN(%A*0.157-%D)/ABS(SIN(%A*0.157-%D)+0.0001))
    LINE 168+%A*2, %B, 170+%A*2, %C
    CALC_B %C
  END_REPEAT
  # the averages: 1/4, 1/3 and 1/6 of the pulse height of 20 px
  SET_COLOURS 4, 0
  LINE 170, 179, 610, 179
  LINE 170, 267, 610, 267
  LINE 170, 361, 610, 361
  SET_COLOURS 0, 4
  MOVE_PEN 24, 88
  PLAIN_TEXT wejście
  MOVE_PEN 24, 128
  PLAIN_TEXT 6,5 MHz: 90°
  MOVE_PEN 24, 170
  PLAIN_TEXT iloczyn 1/4
  MOVE_PEN 24, 218
  PLAIN_TEXT f wyższa, np. 60°
  MOVE_PEN 24, 260
  PLAIN_TEXT iloczyn 1/3
  MOVE_PEN 24, 308
  PLAIN_TEXT f niższa, np. 120°
  MOVE_PEN 24, 350
  PLAIN_TEXT iloczyn 1/6
  MOVE_PEN 24, 380
  TEXT Mniejsze przesunięcie - szersze impulsy i wyższa średnia; większe -
  TEXT węższe i niższa. Tak odchyłka częstotliwości staje się napięciem m.cz.
  END_OF_PAGE

page 11
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Preemfaza~ i ~deemfaza~
  TEXT Szum na wyjściu detektora FM rośnie z częstotliwością: najbardziej
  TEXT słychać syk wysokich tonów. Dlatego nadajnik podbija wysokie tony
  TEXT (preemfaza), a odbiornik tłumi je tak samo (deemfaza): filtr RC o stałej
  TEXT czasowej R·C = 50 µs. Charakterystyka toru jest znów płaska, a szum maleje.
  TEXT Przykład: R = 10 kΩ, C = 5 nF: R·C = 10 000 Ω · 0,000 000 005 F = 50 µs.
  TEXT Częstotliwość graniczna f = 1 / (2π · R·C) = 1 / (2π · 50 µs) ≈ 3,2 kHz:
  TEXT tu sygnał spada o 3 dB (K = 0,71). Przy 10 kHz: 10 / 3,2 ≈ 3,1, więc
  TEXT K = 1 / √(1 + 3,1²) ≈ 0,30, czyli ok. -10 dB.
  # the de-emphasis response 1/sqrt(1+(f/3.18 kHz)^2), f 0..15 kHz, 10 px = 0.2885 kHz
  LINE 80, 380, 600, 380
  LINE 80, 380, 80, 180
  LINE 76, 200, 80, 200
  SET_COLOURS 4, 0
  CALC_A 0
  CALC_B 200
  REPEAT 52
    CALC_A %A+1
    CALC_C 380-180/SQRT(1+SQR(%A*0.2885/3.18))
    LINE 80+(%A-1)*10, %B, 80+%A*10, %C
    CALC_B %C
  END_REPEAT
  SET_COLOURS 1, 0
  LINE 190, 380, 190, 253
  LINE 427, 380, 427, 326
  SET_COLOURS 0, 4
  MOVE_PEN 150, 386
  PLAIN_TEXT 3,2 kHz
  MOVE_PEN 400, 386
  PLAIN_TEXT 10 kHz
  MOVE_PEN 560, 386
  PLAIN_TEXT 15 kHz
  MOVE_PEN 60, 193
  PLAIN_TEXT 1
  MOVE_PEN 90, 170
  PLAIN_TEXT K
  MOVE_PEN 200, 240
  PLAIN_TEXT 0,71 (-3 dB)
  MOVE_PEN 436, 300
  PLAIN_TEXT 0,30 (-10 dB)
  END_OF_PAGE

page 12
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Wzmacniacz m.cz.~ i regulacja głośności
  TEXT Wzmacniacz mocy m.cz. zasila głośnik dynamiczny. Zwykle jest to
  TEXT ~układ przeciwsobny~ klasy AB: dwa tranzystory komplementarne, NPN
  TEXT i PNP, pracują na zmianę - górny dla dodatnich połówek, dolny dla ujemnych.
  TEXT Bywa też wzmacniacz scalony z ujemnym sprzężeniem zwrotnym.
  TEXT
  TEXT Regulacja głośności napięciem stałym: potencjometr (albo układ
  TEXT zdalnego sterowania) daje tylko napięcie sterujące układu scalonego,
  TEXT a nie sygnał. Przewody do płyty czołowej nie zbierają więc zakłóceń
  TEXT od sieci i od odchylania, a zużyty potencjometr nie trzeszczy w głośniku.
  TEXT
  TEXT Wzmacniacz jest często zasilany z uzwojenia transformatora linii: gdy
  TEXT nie pracuje odchylanie poziome, odbiornik milknie.
  # push-pull: NPN above, PNP below, bases driven together, emitters joined to the speaker
  LINE 200, 230, 300, 230
  LINE 200, 390, 300, 390
  CIRCLE 220, 270, 18
  CIRCLE 220, 350, 18
  LINE 212, 260, 212, 280
  LINE 212, 340, 212, 360
  LINE 212, 264, 228, 254
  LINE 228, 254, 228, 230
  LINE 212, 276, 228, 286
  LINE 228, 286, 228, 334
  LINE 228, 286, 221, 286
  LINE 228, 286, 224, 280
  LINE 212, 344, 228, 334
  LINE 215, 342, 222, 342
  LINE 215, 342, 218, 336
  LINE 212, 356, 228, 366
  LINE 228, 366, 228, 390
  LINE 120, 310, 170, 310
  LINE 170, 270, 170, 350
  LINE 170, 270, 212, 270
  LINE 170, 350, 212, 350
  CIRCLE 170, 310, 2
  CIRCLE 228, 230, 2
  CIRCLE 228, 390, 2
  CIRCLE 228, 310, 2
  LINE 228, 310, 340, 310
  LINE 340, 300, 340, 320
  LINE 346, 300, 346, 320
  LINE 346, 310, 400, 310
  RECTANGLE 400, 300, 414, 320
  LINE 414, 300, 432, 284
  LINE 432, 284, 432, 336
  LINE 432, 336, 414, 320
  LINE 407, 320, 407, 390
  LINE 300, 390, 407, 390
  MOVE_PEN 244, 256
  TEXT NPN
  MOVE_PEN 244, 352
  TEXT PNP
  MOVE_PEN 310, 216
  TEXT +U
  MOVE_PEN 310, 396
  TEXT masa
  MOVE_PEN 60, 290
  TEXT m.cz.
  MOVE_PEN 444, 302
  TEXT głośnik
  MOVE_PEN 24, 414
  PLAIN_TEXT Rysunek: sama zasada, bez obwodu polaryzacji baz, którego wymaga klasa AB.
  END_OF_PAGE

section 13
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Odbiornik dwunormowy~: fonia 5,5 i 6,5 MHz
  TEXT W normie B/G (np. w Niemczech) nośna fonii leży 5,5 MHz nad nośną wizji,
  TEXT w D/K - 6,5 MHz. Odbiornik tylko B/G ma p.cz. wizji 38,9 MHz i fonii
  TEXT 38,9 - 5,5 = 33,4 MHz. Ze stacji D/K dostaje fonię 38,9 - 6,5 = 32,4 MHz
  TEXT i różnicę 6,5 MHz, której jego filtr 5,5 MHz nie przepuszcza: obraz jest,
  TEXT dźwięku brak. Polska przeszła z SECAM na PAL, ale fonia została 6,5 MHz,
  TEXT więc zachodni odbiornik PAL tylko B/G nie daje u nas dźwięku.
  TEXT
  TEXT Odbiornik dwunormowy ma dwa filtry ceramiczne, 5,5 i 6,5 MHz, włączane
  TEXT diodami z przełącznika normy. Razem z nimi przełącza się pułapki toru
  TEXT wizji i obwód fazujący; detektor z pętlą PLL nadąża sam za obiema.
  TEXT Prawy przycisk na elemencie objaśnia go.
  MOVE_PEN 80, 196
  PICTURE FONDWU.CGV
  MOVE_PEN 80, 270
  PLAIN_TEXT z det.
  MOVE_PEN 162, 234
  PLAIN_TEXT 6,5 MHz
  MOVE_PEN 162, 334
  PLAIN_TEXT 5,5 MHz
  MOVE_PEN 266, 190
  PLAIN_TEXT +U przy D/K
  MOVE_PEN 266, 377
  PLAIN_TEXT +U przy B/G
  MOVE_PEN 270, 214
  PLAIN_TEXT D1
  MOVE_PEN 270, 314
  PLAIN_TEXT D2
  MOVE_PEN 418, 272
  PLAIN_TEXT ogranicznik
  MOVE_PEN 418, 286
  PLAIN_TEXT i detektor FM
  MOVE_PEN 24, 400
  TEXT Przykład: przy D/K przewodzi D1, a D2 jest spolaryzowana zaporowo.
  END_OF_PAGE

page 14
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Typowy układ toru fonii~ odbiornika lat 90.
  TEXT Tak wygląda tor fonii wielu odbiorników sprzedawanych w Polsce w latach
  TEXT 90. (nie jeden konkretny model): filtr ceramiczny 6,5 MHz, układ scalony
  TEXT (ogranicznik, detektor koincydencyjny, regulacja głośności napięciem
  TEXT stałym), obwód fazujący, kondensator deemfazy Cd, wzmacniacz mocy
  TEXT i głośnik. PK1 - PK4 to punkty kontrolne. Prawy przycisk objaśnia
  TEXT element, lewy prowadzi do strony o nim.
  MOVE_PEN 40, 130
  PICTURE FONUKL.CGV
  MOVE_PEN 28, 223
  PLAIN_TEXT we
  MOVE_PEN 92, 223
  PLAIN_TEXT 6,5
  MOVE_PEN 204, 240
  PLAIN_TEXT układ scalony
  MOVE_PEN 204, 254
  PLAIN_TEXT toru fonii
  MOVE_PEN 143, 190
  PLAIN_TEXT PK1
  MOVE_PEN 156, 323
  PLAIN_TEXT PK2
  MOVE_PEN 348, 220
  PLAIN_TEXT PK3
  MOVE_PEN 523, 220
  PLAIN_TEXT PK4
  MOVE_PEN 192, 352
  PLAIN_TEXT L
  MOVE_PEN 262, 352
  PLAIN_TEXT C
  MOVE_PEN 302, 346
  PLAIN_TEXT Cd
  MOVE_PEN 312, 121
  PLAIN_TEXT głośność
  MOVE_PEN 398, 138
  PLAIN_TEXT +U
  MOVE_PEN 462, 208
  PLAIN_TEXT +U
  MOVE_PEN 398, 310
  PLAIN_TEXT wzmacniacz
  MOVE_PEN 398, 324
  PLAIN_TEXT mocy
  MOVE_PEN 530, 312
  PLAIN_TEXT głośnik
  SET_VARIABLE 1=5
  SET_VARIABLE 2=9
  SET_VARIABLE 3=16
  SET_VARIABLE 4=11
  SET_VARIABLE 5=12
  SET_VARIABLE 6=12
  SET_VARIABLE 7=12
  SET_VARIABLE 8=15
  SET_VARIABLE 9=15
  SET_VARIABLE 10=15
  SET_VARIABLE 11=15
  END_OF_PAGE

page 15
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT Oscylogramy w punktach kontrolnych
  TEXT Pomiar oscyloskopem przy odbiorze stacji i średniej głośności. Amplitudy
  TEXT podaje instrukcja serwisowa; tu ważny jest kształt (nie w skali).
  RECTANGLE 40, 80, 300, 220
  RECTANGLE 340, 80, 600, 220
  RECTANGLE 40, 260, 300, 400
  RECTANGLE 340, 260, 600, 400
  SET_COLOURS 4, 0
  # PK1: the 6.5 MHz carrier with the amplitude changes of the picture
  CALC_A 0
  CALC_B 160
  REPEAT 125
    CALC_A %A+1
    CALC_C 160-(28+12*SIN(%A/16))*SIN(%A*1.3)
    LINE 48+%A*2, %B, 50+%A*2, %C
    CALC_B %C
  END_REPEAT
  # PK2: the limited carrier
  CALC_A 0
  CALC_B 160
  REPEAT 125
    CALC_A %A+1
    CALC_C 160-30*SIN(%A*1.3)/ABS(SIN(%A*1.3)+0.0001)
    LINE 348+%A*2, %B, 350+%A*2, %C
    CALC_B %C
  END_REPEAT
  # PK3: the audio after de-emphasis
  CALC_A 0
  CALC_B 340
  REPEAT 125
    CALC_A %A+1
    CALC_C 340-20*SIN(%A/10)
    LINE 48+%A*2, %B, 50+%A*2, %C
    CALC_B %C
  END_REPEAT
  # PK4: the amplified audio on the speaker
  CALC_A 0
  CALC_B 340
  REPEAT 125
    CALC_A %A+1
    CALC_C 340-45*SIN(%A/10)
    LINE 348+%A*2, %B, 350+%A*2, %C
    CALC_B %C
  END_REPEAT
  SET_COLOURS 0, 4
  MOVE_PEN 40, 62
  PLAIN_TEXT PK1: 6,5 MHz, amplituda się zmienia
  MOVE_PEN 340, 62
  PLAIN_TEXT PK2: 6,5 MHz, stała amplituda
  MOVE_PEN 40, 242
  PLAIN_TEXT PK3: m.cz. po deemfazie
  MOVE_PEN 340, 242
  PLAIN_TEXT PK4: m.cz. na głośniku
  MOVE_PEN 24, 408
  PLAIN_TEXT Przykład: na PK3 jest dźwięk, na PK4 nie - wzmacniacz mocy lub zasilanie.
  END_OF_PAGE

page 16
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Strojenie toru fonii~
  TEXT Filtr ceramiczny i układ scalony nie wymagają strojenia. Stroi się tylko
  TEXT obwód fazujący detektora koincydencyjnego albo obwody detektora
  TEXT stosunkowego. Rdzeń obraca się narzędziem izolacyjnym, nie metalowym
  TEXT wkrętakiem, który rozstraja obwód.
  TEXT
  TEXT Sposób ze stacją: odbiornik dostrojony do stacji o ostrym obrazie,
  TEXT głośność średnia. Rdzeń obwodu fazującego obraca się powoli do
  TEXT najgłośniejszego, czystego dźwięku z najmniejszym brumem i szumem.
  TEXT
  TEXT Sposób z generatorem (dokładniejszy):
  TEXT  1. Na PK1 podać nośną 6,5 MHz z modulacją FM ±50 kHz tonem m.cz.
  TEXT  2. Oscyloskop na PK3; stroić obwód fazujący na największy
  TEXT     niezniekształcony sinus.
  TEXT  3. Wyłączyć modulację: napięcie stałe na PK3 (woltomierz) ma mieć
  TEXT     wartość z instrukcji serwisowej - środek krzywej S.
  TEXT  4. Podać nośną z modulacją AM: dźwięk ma być prawie niesłyszalny -
  TEXT     to sprawdza ogranicznik.
  TEXT
  TEXT Detektor stosunkowy: najpierw obwód pierwotny L1 C1 na największe
  TEXT napięcie na C5, potem wtórny L2 C2 na zero na wyjściu (sama nośna).
  TEXT Odbiornik dwunormowy: to samo dla 5,5 MHz w pozycji B/G.
  END_OF_PAGE

page 17
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Uszkodzenia toru fonii~
  TEXT
  SET_COLOURS 4, 0
  TEXT objaw                   blok                   co zmierzyć
  SET_COLOURS 0, 4
  TEXT dobry obraz, brak       wzmacniacz mocy,       oscylogram PK3 i PK4,
  TEXT dźwięku                 głośnik, zasilanie     napięcie zasilania
  TEXT
  TEXT dźwięk cichy,           obwód fazujący         oscylogram PK3; dostroić
  TEXT zniekształcony, szum    detektora FM           obwód (strona o strojeniu)
  TEXT
  TEXT brum 50 Hz, silniejszy  p.cz. (półka fonii),   oscylogram PK1 i PK2,
  TEXT przy jasnych napisach   ogranicznik            charakterystyka p.cz.
  TEXT
  TEXT brak dźwięku tylko      przełącznik normy,     napięcie +U na diodzie,
  TEXT w jednej normie         dioda, filtr 5,5/6,5   sygnał za filtrem
  TEXT
  TEXT głośność skacze przy    potencjometr           napięcie stałe
  TEXT obracaniu pokrętła      głośności              z potencjometru
  TEXT
  TEXT dźwięk zniekształcony   wzmacniacz mocy        oscylogram PK4:
  TEXT przy dużej głośności                           obcięte szczyty
  TEXT
  TEXT brak dźwięku i ciemny   odchylanie poziome     zasilanie z
  TEXT ekran                   (zasilanie m.cz.)      transformatora linii
  TEXT
  TEXT Przy braku dźwięku od końca toru: najpierw PK4, potem PK3, PK2 i PK1.
  END_OF_PAGE

page 18
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Zapamiętaj~
  TEXT
  TEXT  1. Fonia: FM, 6,5 MHz nad wizją (D/K), dewiacja ±50 kHz,
  TEXT     preemfaza 50 µs.
  TEXT  2. P.cz.: wizja 38 MHz, fonia 31,5 MHz - fonia leży niżej, bo
  TEXT     heterodyna pracuje nad sygnałem.
  TEXT  3. System różnicowy: detektor wizji daje różnicę 38 - 31,5 = 6,5 MHz;
  TEXT     odpływ heterodyny jej nie zmienia.
  TEXT  4. Filtr ceramiczny 6,5 MHz, ogranicznik, detektor FM, deemfaza,
  TEXT     wzmacniacz m.cz., głośnik.
  TEXT  5. Ogranicznik usuwa zmiany amplitudy; detektor stosunkowy ogranicza
  TEXT     sam dzięki dużemu kondensatorowi.
  TEXT  6. Detektor koincydencyjny: układ mnożący i obwód fazujący 6,5 MHz
  TEXT     (90° przy 6,5 MHz) - jedyny element do strojenia.
  TEXT  7. Deemfaza RC 50 µs: np. 10 kΩ i 5 nF, granica ok. 3,2 kHz.
  TEXT  8. B/G: 5,5 MHz; odbiornik dwunormowy przełącza filtry, pułapki
  TEXT     i obwód fazujący.
  TEXT  9. Brum 50 Hz: za silna nośna fonii w p.cz. lub uszkodzony ogranicznik.
  END_OF_PAGE
