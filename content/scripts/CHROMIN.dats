# CHROMINANCJA: the chrominance channel of a colour receiver, in four sections:
# the colour-difference signals, the chrominance signal (quadrature modulation, the vector
# diagram, the subcarrier), the decoder's blocks (burst, reference oscillator, synchronous
# demodulators, ARK and saturation, the colour killer), the decoder in service.
# style: strict

section 1
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Chrominancja~ - dlaczego przesyła się ~sygnały różnicowe~
  TEXT
  TEXT Kamera daje trzy sygnały barw podstawowych R, G i B. Odbiornik czarno-
  TEXT -biały potrzebuje z nich tylko jasności, czyli sygnału ~luminancji~:
  TEXT             Y = 0,299 R + 0,587 G + 0,114 B
  TEXT Współczynniki odpowiadają czułości oka: zieleń wydaje się najjaśniejsza,
  TEXT niebieski najciemniejszy. Dla bieli R = G = B = 1, więc Y = 1.
  TEXT
  TEXT Nadajnik wysyła pełny sygnał Y i dwa sygnały różnicowe: R-Y oraz B-Y.
  TEXT Trzeciego, G-Y, nie trzeba: odbiornik oblicza go z dwóch pierwszych.
  TEXT Dlaczego różnice, a nie same R i B?
  TEXT   - dla bieli, szarości i czerni (R = G = B = Y) obie różnice są równe
  TEXT     zeru: obraz czarno-biały nie niesie żadnego sygnału koloru, a sygnał
  TEXT     kolorowy daje na starym odbiorniku zwykły obraz czarno-biały,
  TEXT   - cała jasność jest w Y; szum w torze koloru zmienia więc tylko
  TEXT     barwę, a na zmiany barwy oko jest mniej czułe niż na zmiany jasności.
  TEXT
  TEXT Oko słabo rozróżnia też barwy drobnych szczegółów. Sygnałom różnicowym
  TEXT wystarcza pasmo około 1,3 MHz, podczas gdy luminancja ma 5 - 6 MHz:
  TEXT drobne szczegóły obrazu kolorowego są w istocie czarno-białe.
  TEXT
  TEXT Sygnały różnicowe nałożone na podnośną to razem ~chrominancja~ C.
  END_OF_PAGE

page 2
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT Przykład: ~pasy barwne~ w liczbach
  TEXT Generator serwisowy daje osiem pasów barwnych o pełnym nasyceniu.
  TEXT Dla każdego pasa R, G, B są równe 0 albo 1; Y i różnice liczymy ze wzoru.
  # the eight bars, 70 px each, from x 40
  SET_COLOURS 15, 0
  FILLED_BAR 40, 60, 110, 100
  SET_COLOURS 14, 0
  FILLED_BAR 110, 60, 180, 100
  SET_COLOURS 11, 0
  FILLED_BAR 180, 60, 250, 100
  SET_COLOURS 10, 0
  FILLED_BAR 250, 60, 320, 100
  SET_COLOURS 13, 0
  FILLED_BAR 320, 60, 390, 100
  SET_COLOURS 12, 0
  FILLED_BAR 390, 60, 460, 100
  SET_COLOURS 9, 0
  FILLED_BAR 460, 60, 530, 100
  SET_COLOURS 0, 0
  FILLED_BAR 530, 60, 600, 100
  RECTANGLE 40, 60, 600, 100
  SET_COLOURS 0, 4
  MOVE_PEN 24, 110
  TEXT pas          R  G  B      Y       R-Y      B-Y
  TEXT biały        1  1  1    1         0        0
  TEXT żółty        1  1  0    0,886     0,114   -0,886
  TEXT błękitny     0  1  1    0,701    -0,701    0,299
  TEXT zielony      0  1  0    0,587    -0,587   -0,587
  TEXT purpurowy    1  0  1    0,413     0,587    0,587
  TEXT czerwony     1  0  0    0,299     0,701   -0,299
  TEXT niebieski    0  0  1    0,114    -0,114    0,886
  TEXT czarny       0  0  0    0         0        0
  TEXT
  TEXT Przykład, pas żółty: Y = 0,299 + 0,587 = 0,886; R-Y = 1 - 0,886 = 0,114;
  TEXT B-Y = 0 - 0,886 = -0,886. Biel i czerń mają obie różnice równe zeru:
  TEXT niosą je tylko pasy kolorowe. Pasy leżą w kolejności malejącego Y, więc
  TEXT odbiornik czarno-biały pokazuje je jako schodki szarości.
  END_OF_PAGE

page 3
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Matryca~: G-Y i barwy R, G, B w odbiorniku
  TEXT Ponieważ Y = 0,299 R + 0,587 G + 0,114 B, z dwóch różnic wynika trzecia:
  TEXT             G-Y = -0,509 (R-Y) - 0,194 (B-Y)
  TEXT Przykład, pas czerwony: G-Y = -0,509 · 0,701 - 0,194 · (-0,299) = -0,299,
  TEXT więc G = Y + (G-Y) = 0,299 - 0,299 = 0. Matryca dodaje Y do trzech różnic
  TEXT i daje R = 1, G = 0, B = 0 - czysty czerwony.
  TEXT
  TEXT Gdy brak R-Y (np. uszkodzony demodulator V), matryca dostaje R-Y = 0:
  TEXT R = Y, G = Y - 0,194 (B-Y), B = Y + (B-Y). Pas czerwony daje wtedy
  TEXT R = 0,299, G = 0,299 + 0,058 = 0,357, B = 0: ciemny żółtawy (oliwkowy),
  TEXT a nie szary. Zostaje sama oś B-Y: obraz ma tylko żółcie i niebieskie.
  TEXT Gdy brak B-Y, zostaje oś R-Y: barwy czerwono-purpurowe i błękitno-zielone.
  # normal bars, without R-Y, without B-Y (approximate colours of the 16)
  MOVE_PEN 24, 190
  TEXT poprawnie
  MOVE_PEN 24, 230
  TEXT bez R-Y
  MOVE_PEN 24, 270
  TEXT bez B-Y
  CALC_A 0
  REPEAT 3
    SET_COLOURS 15, 0
    FILLED_BAR 120, 184+%A*40, 180, 208+%A*40
    CALC_A %A+1
  END_REPEAT
  SET_COLOURS 14, 0
  FILLED_BAR 180, 184, 240, 208
  FILLED_BAR 180, 224, 240, 248
  SET_COLOURS 15, 0
  FILLED_BAR 180, 264, 240, 288
  SET_COLOURS 11, 0
  FILLED_BAR 240, 184, 300, 208
  FILLED_BAR 240, 264, 300, 288
  SET_COLOURS 9, 0
  FILLED_BAR 240, 224, 300, 248
  SET_COLOURS 10, 0
  FILLED_BAR 300, 184, 360, 208
  SET_COLOURS 6, 0
  FILLED_BAR 300, 224, 360, 248
  SET_COLOURS 3, 0
  FILLED_BAR 300, 264, 360, 288
  SET_COLOURS 13, 0
  FILLED_BAR 360, 184, 420, 208
  SET_COLOURS 9, 0
  FILLED_BAR 360, 224, 420, 248
  SET_COLOURS 12, 0
  FILLED_BAR 360, 264, 420, 288
  FILLED_BAR 420, 184, 480, 208
  FILLED_BAR 420, 264, 480, 288
  SET_COLOURS 6, 0
  FILLED_BAR 420, 224, 480, 248
  SET_COLOURS 9, 0
  FILLED_BAR 480, 184, 540, 208
  SET_COLOURS 1, 0
  FILLED_BAR 480, 224, 540, 248
  SET_COLOURS 0, 0
  FILLED_BAR 480, 264, 540, 288
  FILLED_BAR 540, 184, 600, 208
  FILLED_BAR 540, 224, 600, 248
  FILLED_BAR 540, 264, 600, 288
  RECTANGLE 120, 184, 600, 208
  RECTANGLE 120, 224, 600, 248
  RECTANGLE 120, 264, 600, 288
  SET_COLOURS 0, 4
  MOVE_PEN 24, 300
  TEXT Barwy na rysunku są przybliżone (ekran ma tylko 16 kolorów).
  TEXT Wniosek serwisowy: gdy obraz ma tylko żółcie i niebieskie, brakuje R-Y;
  TEXT gdy tylko czerwienie i błękitne zielenie - brakuje B-Y. Szukaj wtedy
  TEXT usterki w demodulatorze tej różnicy lub w jej drodze do matrycy,
  TEXT a nie w generatorze podnośnej, który jest wspólny dla obu.
  END_OF_PAGE

section 4
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Sygnały U i V~ - różnice zmniejszone dla nadajnika
  TEXT
  TEXT Sygnał koloru dodaje się do luminancji. Przy pełnych różnicach suma
  TEXT wyszłaby daleko poza zakres modulacji nadajnika. W systemie PAL
  TEXT różnice są więc zmniejszone:
  TEXT             U = 0,493 (B-Y)          V = 0,877 (R-Y)
  TEXT
  TEXT Pas żółty: U = 0,493 · (-0,886) = -0,437, V = 0,877 · 0,114 = 0,100.
  TEXT Amplituda chrominancji A = √(U² + V²) = √(0,191 + 0,010) = 0,448.
  TEXT Szczyt sygnału: Y + A = 0,886 + 0,448 = 1,334, czyli około 4/3 poziomu
  TEXT bieli. Bez zmniejszenia różnic byłoby A = √(0,886² + 0,114²) = 0,893
  TEXT i szczyt 1,78 - daleko poza zakresem modulacji nadajnika.
  TEXT
  TEXT Pas czerwony: Y = 0,299, U = -0,147, V = 0,615, A = 0,632, a najniższy
  TEXT punkt Y - A = 0,299 - 0,632 = -0,333, czyli -1/3. Współczynniki dobrano
  TEXT tak, aby sygnał pasów barwnych mieścił się między -1/3 a 4/3.
  TEXT
  TEXT W systemie SECAM, nadawanym w Polsce do połowy lat 90., różnice mają
  TEXT inne wagi: DR = -1,902 (R-Y), DB = 1,505 (B-Y) - uwaga na znak minus.
  TEXT Modulują one częstotliwość dwóch podnośnych, na przemian co linię
  TEXT (temat SYSTEMY SECAM I PAL). Ta lekcja omawia dalej dekoder PAL.
  # the bars' signal Y ± A (computed), 45 px for 1, zero at y 390, bars of 50 px from x 170
  SET_COLOURS 1, 0
  LINE 160, 330, 580, 330
  LINE 160, 405, 580, 405
  SET_COLOURS 0, 4
  LINE 160, 345, 580, 345
  LINE 160, 390, 580, 390
  SET_COLOURS 4, 0
  CALC_A 0
  REPEAT 8
    CALC_B 0.886*(1+COS(3.14159*%A))/2-0.299*(1+1.41421*COS(1.5708*(%A-0.5)))/2-0.587*(1+(3.5-%A)/ABS(3.5-%A))/2
    CALC_C 0.701*(1+1.41421*COS(1.5708*(%A-0.5)))/2-0.587*(1+(3.5-%A)/ABS(3.5-%A))/2-0.114*(1+COS(3.14159*%A))/2
    CALC_D 0.299*(1+1.41421*COS(1.5708*(%A-0.5)))/2+0.587*(1+(3.5-%A)/ABS(3.5-%A))/2+0.114*(1+COS(3.14159*%A))/2
    FILLED_BAR 172+%A*50, 390-45*(%D+SQRT(SQR(0.493*%B)+SQR(0.877*%C))), 218+%A*50, 390-45*(%D-SQRT(SQR(0.493*%B)+SQR(0.877*%C)))
    CALC_A %A+1
  END_REPEAT
  SET_COLOURS 0, 4
  MOVE_PEN 120, 326
  PLAIN_TEXT 4/3
  MOVE_PEN 112, 341
  PLAIN_TEXT biel
  MOVE_PEN 104, 386
  PLAIN_TEXT czerń
  MOVE_PEN 112, 401
  PLAIN_TEXT -1/3
  MOVE_PEN 24, 414
  PLAIN_TEXT Y ± A pasów: żółty i błękitny sięgają 4/3, czerwony i niebieski -1/3.
  END_OF_PAGE

page 5
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Modulacja kwadraturowa~ - dwa sygnały na jednej ~podnośnej~
  TEXT Sygnał U moduluje amplitudę podnośnej sin, sygnał V - podnośnej cos,
  TEXT przesuniętej o 90°. Sama podnośna jest wytłumiona: zostają wstęgi boczne,
  TEXT a przy szarym obrazie (U = V = 0) chrominancji nie ma wcale. Suma dwóch
  TEXT przebiegów to jeden sinus: amplituda A = √(U² + V²), faza φ z tg φ = V/U.
  # purple: U = 0.289 (17 px), V = 0.515 (31 px); 60 px for 1; not to time scale
  LINE 40, 130, 600, 130
  LINE 40, 200, 600, 200
  LINE 40, 290, 600, 290
  SET_COLOURS 1, 0
  CALC_A 0
  CALC_B 130
  REPEAT 140
    CALC_A %A+1
    CALC_C 130-17*SIN(%A/5)
    LINE 36+%A*4, %B, 40+%A*4, %C
    CALC_B %C
  END_REPEAT
  SET_COLOURS 2, 0
  CALC_A 0
  CALC_B 200-31
  REPEAT 140
    CALC_A %A+1
    CALC_C 200-31*COS(%A/5)
    LINE 36+%A*4, %B, 40+%A*4, %C
    CALC_B %C
  END_REPEAT
  SET_COLOURS 5, 0
  CALC_A 0
  CALC_B 290-31
  REPEAT 140
    CALC_A %A+1
    CALC_C 290-17*SIN(%A/5)-31*COS(%A/5)
    LINE 36+%A*4, %B, 40+%A*4, %C
    CALC_B %C
  END_REPEAT
  SET_COLOURS 0, 4
  MOVE_PEN 40, 100
  PLAIN_TEXT składowa U = 0,29 (niebieska)
  MOVE_PEN 40, 155
  PLAIN_TEXT składowa V = 0,51 (zielona), przesunięta o 90°
  MOVE_PEN 40, 242
  PLAIN_TEXT suma (purpurowa): A = 0,59, faza 61°; przebiegi nie w skali czasu
  MOVE_PEN 24, 340
  TEXT Przykład, pas purpurowy: A = √(0,289² + 0,515²) = 0,591; tg φ = 1,78,
  TEXT φ = 61°. Amplituda chrominancji niesie ~nasycenie~, faza - ~odcień~ barwy.
  TEXT Pas zielony ma przeciwne U i V: ta sama amplituda, faza o 180° inna.
  END_OF_PAGE

page 6
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Wykres wektorowy~ pasów barwnych
  TEXT Prawy przycisk na końcu wektora pokazuje jego U, V, A i fazę.
  MOVE_PEN 0, 0
  PICTURE CHWEKT.CGV
  # the circle of A = 0.632 (red and blue-green), 200 px for 1
  SET_COLOURS 8, 0
  CALC_A 0
  REPEAT 72
    CALC_B 320+126.4*COS(%A*0.0872665)
    CALC_C 210-126.4*SIN(%A*0.0872665)
    CALC_D 320+126.4*COS((%A+1)*0.0872665)
    LINE %B, %C, %D, 210-126.4*SIN((%A+1)*0.0872665)
    CALC_A %A+1
  END_REPEAT
  # each bar: Y from R, G, B, then U = 0.493 (B-Y), V = 0.877 (R-Y); the tip at 320+200U, 210-200V
  SET_COLOURS 4, 0
  CALC_C 0.299
  CALC_A 0.493*(0-%C)
  CALC_B 0.877*(1-%C)
  LINE 320, 210, 320+200*%A, 210-200*%B
  LINE 321, 211, 321+200*%A, 211-200*%B
  CIRCLE 320+200*%A, 210-200*%B, 3
  SET_COLOURS 5, 0
  CALC_C 0.299+0.114
  CALC_A 0.493*(1-%C)
  CALC_B 0.877*(1-%C)
  LINE 320, 210, 320+200*%A, 210-200*%B
  LINE 321, 211, 321+200*%A, 211-200*%B
  CIRCLE 320+200*%A, 210-200*%B, 3
  SET_COLOURS 1, 0
  CALC_C 0.114
  CALC_A 0.493*(1-%C)
  CALC_B 0.877*(0-%C)
  LINE 320, 210, 320+200*%A, 210-200*%B
  LINE 321, 211, 321+200*%A, 211-200*%B
  CIRCLE 320+200*%A, 210-200*%B, 3
  SET_COLOURS 3, 0
  CALC_C 0.587+0.114
  CALC_A 0.493*(1-%C)
  CALC_B 0.877*(0-%C)
  LINE 320, 210, 320+200*%A, 210-200*%B
  LINE 321, 211, 321+200*%A, 211-200*%B
  CIRCLE 320+200*%A, 210-200*%B, 3
  SET_COLOURS 2, 0
  CALC_C 0.587
  CALC_A 0.493*(0-%C)
  CALC_B 0.877*(0-%C)
  LINE 320, 210, 320+200*%A, 210-200*%B
  LINE 321, 211, 321+200*%A, 211-200*%B
  CIRCLE 320+200*%A, 210-200*%B, 3
  SET_COLOURS 6, 0
  CALC_C 0.299+0.587
  CALC_A 0.493*(0-%C)
  CALC_B 0.877*(1-%C)
  LINE 320, 210, 320+200*%A, 210-200*%B
  LINE 321, 211, 321+200*%A, 211-200*%B
  CIRCLE 320+200*%A, 210-200*%B, 3
  # the burst, 0.214 of white (300 of 700 mV) at 135 and 225 degrees
  SET_COLOURS 0, 4
  LINE 320, 210, 290, 180
  LINE 321, 210, 291, 180
  LINE 320, 210, 290, 240
  LINE 321, 210, 291, 240
  MOVE_PEN 566, 206
  PLAIN_TEXT U
  MOVE_PEN 330, 64
  PLAIN_TEXT V
  MOVE_PEN 244, 78
  PLAIN_TEXT czerwony
  MOVE_PEN 388, 98
  PLAIN_TEXT purpurowy
  MOVE_PEN 420, 234
  PLAIN_TEXT niebieski
  MOVE_PEN 364, 334
  PLAIN_TEXT błękitny
  MOVE_PEN 196, 318
  PLAIN_TEXT zielony
  MOVE_PEN 176, 180
  PLAIN_TEXT żółty
  MOVE_PEN 232, 166
  PLAIN_TEXT burst n
  MOVE_PEN 216, 246
  PLAIN_TEXT burst n+1
  MOVE_PEN 440, 124
  PLAIN_TEXT koło A = 0,63
  MOVE_PEN 24, 350
  TEXT Długość wektora to amplituda (nasycenie), kąt od osi +U - faza (odcień).
  TEXT Barwy dopełniające leżą naprzeciw siebie: czerwony i błękitny, zielony
  TEXT i purpurowy, niebieski i żółty. ~Burst~ ma fazę 180° ± 45°: 135° i 225°
  TEXT w kolejnych liniach. Przykład, czerwony: tg φ = 0,615 / (-0,147) = -4,2,
  TEXT w drugiej ćwiartce (U < 0, V > 0): φ = 180° - 76,5° = 103,5°.
  END_OF_PAGE

page 7
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT Podnośna PAL i widmo sygnału kolorowego
  TEXT Podnośna PAL: 4,43361875 MHz ± 5 Hz = 283,75 fH + 25 Hz, gdzie fH to
  TEXT częstotliwość linii 15 625 Hz: 283,75 · 15 625 Hz = 4 433 593,75 Hz,
  TEXT a z dodatkiem 25 Hz 4 433 618,75 Hz. Ułamek 3/4 i dodatek 25 Hz
  TEXT sprawiają, że wstęgi chrominancji wpadają między prążki widma
  TEXT luminancji, a siatka od podnośnej na ekranie jest drobna i ruchoma,
  TEXT więc mało widoczna. Prawy przycisk na części widma - opis.
  MOVE_PEN 0, 0
  PICTURE CHWIDMO.CGV
  MOVE_PEN 56, 308
  PLAIN_TEXT 0
  MOVE_PEN 136, 308
  PLAIN_TEXT 1
  MOVE_PEN 216, 308
  PLAIN_TEXT 2
  MOVE_PEN 296, 308
  PLAIN_TEXT 3
  MOVE_PEN 376, 308
  PLAIN_TEXT 4
  MOVE_PEN 456, 308
  PLAIN_TEXT 5
  MOVE_PEN 536, 308
  PLAIN_TEXT 6
  MOVE_PEN 592, 308
  PLAIN_TEXT MHz
  MOVE_PEN 150, 160
  PLAIN_TEXT luminancja Y
  MOVE_PEN 380, 206
  PLAIN_TEXT 4,43 MHz
  MOVE_PEN 206, 264
  PLAIN_TEXT chrominancja
  MOVE_PEN 548, 166
  PLAIN_TEXT fonia 6,5
  MOVE_PEN 24, 324
  TEXT Oś częstotliwości w skali (1 MHz = 80 punktów), wysokości nie w skali.
  TEXT Chrominancja zajmuje około ± 1,3 MHz wokół podnośnej, czyli od 3,1 do
  TEXT 5,7 MHz, wewnątrz 6 MHz pasma wizji normy D/K. W normie D1 (pasmo 5 MHz,
  TEXT od połowy lat 90.) górna wstęga mieści się tylko do 5 - 4,43 = 0,57 MHz.
  TEXT Dla porównania SECAM ma dwie podnośne: 4,25 MHz i 4,40625 MHz.
  TEXT Tor luminancji tłumi podnośną pułapką, tor chrominancji ją wydziela.
  END_OF_PAGE

section 8
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Tor chrominancji~ dekodera PAL (prawy przycisk - opis bloku,
  TEXT lewy - strona o bloku)
  MOVE_PEN 0, 0
  PICTURE CHBLOK.CGV
  SET_VARIABLE 1=7
  SET_VARIABLE 2=12
  SET_VARIABLE 3=12
  SET_VARIABLE 5=11
  SET_VARIABLE 6=11
  SET_VARIABLE 7=9
  SET_VARIABLE 8=10
  SET_VARIABLE 9=10
  SET_VARIABLE 10=10
  SET_VARIABLE 11=11
  SET_VARIABLE 12=10
  SET_VARIABLE 13=13
  MOVE_PEN 68, 66
  PLAIN_TEXT sygnał wizji
  MOVE_PEN 36, 102
  PLAIN_TEXT filtr
  MOVE_PEN 20, 114
  PLAIN_TEXT 4,43 MHz
  MOVE_PEN 124, 102
  PLAIN_TEXT wzmacniacz
  MOVE_PEN 124, 114
  PLAIN_TEXT C i ARK
  MOVE_PEN 240, 102
  PLAIN_TEXT regulacja
  MOVE_PEN 240, 114
  PLAIN_TEXT nasycenia
  MOVE_PEN 344, 102
  PLAIN_TEXT linia 64 µs
  MOVE_PEN 372, 114
  PLAIN_TEXT PAL
  MOVE_PEN 472, 78
  PLAIN_TEXT demodulator
  MOVE_PEN 512, 90
  PLAIN_TEXT U
  MOVE_PEN 472, 134
  PLAIN_TEXT demodulator
  MOVE_PEN 512, 146
  PLAIN_TEXT V
  MOVE_PEN 570, 76
  PLAIN_TEXT B-Y
  MOVE_PEN 570, 132
  PLAIN_TEXT R-Y
  MOVE_PEN 156, 176
  PLAIN_TEXT ARK
  MOVE_PEN 128, 222
  PLAIN_TEXT separator
  MOVE_PEN 128, 234
  PLAIN_TEXT burstu
  MOVE_PEN 240, 222
  PLAIN_TEXT detektor
  MOVE_PEN 240, 234
  PLAIN_TEXT fazy
  MOVE_PEN 352, 222
  PLAIN_TEXT generator
  MOVE_PEN 352, 234
  PLAIN_TEXT 4,43 MHz
  MOVE_PEN 404, 190
  PLAIN_TEXT kwarc
  MOVE_PEN 504, 175
  PLAIN_TEXT 90°
  MOVE_PEN 498, 203
  PLAIN_TEXT PAL ±
  MOVE_PEN 8, 210
  PLAIN_TEXT impuls
  MOVE_PEN 8, 220
  PLAIN_TEXT kluczujący
  MOVE_PEN 124, 298
  PLAIN_TEXT wyłącznik
  MOVE_PEN 124, 310
  PLAIN_TEXT koloru
  MOVE_PEN 24, 336
  TEXT Chrominancja przechodzi filtr pasmowy, wzmacniacz i regulację nasycenia,
  TEXT a dwa ~demodulatory synchroniczne~ dają z niej B-Y i R-Y. Podnośną
  TEXT odniesienia daje generator kwarcowy, trzymany w fazie burstu przez
  TEXT detektor fazy. Demodulator V dostaje ją przez ~przesuwnik fazy 90°~
  TEXT i przełącznik PAL. Wyłącznik koloru zatyka wzmacniacz, gdy burstu nie ma.
  TEXT Linię 64 µs i przełącznik PAL omawia temat SYSTEMY SECAM I PAL.
  END_OF_PAGE

page 9
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Burst~ - próbka podnośnej w każdej linii
  TEXT Podnośna jest wytłumiona, więc odbiornik musi dostać wzorzec jej fazy.
  TEXT Na tylnym progu nadajnik wysyła burst: 10 ± 1 okresów podnośnej
  TEXT (2,25 µs), od 5,6 µs po przednim zboczu impulsu synchronizacji linii,
  TEXT o wartości 300 mV międzyszczytowo - tyle, ile ma impuls (300 mV).
  # to scale: 36 px a microsecond, t = 0 (sync edge) at x 148; 0.2 px a millivolt,
  # blanking at y 250
  LINE 40, 180, 94, 180
  LINE 94, 180, 94, 250
  LINE 94, 250, 148, 250
  LINE 148, 250, 148, 310
  LINE 148, 310, 317, 310
  LINE 317, 310, 317, 250
  LINE 317, 250, 350, 250
  SET_COLOURS 4, 0
  CALC_A 0
  CALC_B 250
  REPEAT 162
    CALC_A %A+1
    CALC_C 250-30*SIN(%A*6.2832/16.2)
    LINE 349.5+%A/2, %B, 350+%A/2, %C
    CALC_B %C
  END_REPEAT
  SET_COLOURS 0, 4
  LINE 431, 250, 526, 250
  LINE 526, 250, 526, 150
  LINE 526, 150, 610, 150
  # dimension lines
  LINE 148, 318, 148, 330
  LINE 317, 318, 317, 330
  LINE 148, 326, 317, 326
  LINE 350, 196, 350, 208
  LINE 431, 196, 431, 208
  LINE 350, 202, 431, 202
  LINE 148, 140, 148, 244
  LINE 148, 144, 350, 144
  LINE 350, 140, 350, 212
  LINE 94, 344, 94, 356
  LINE 526, 344, 526, 356
  LINE 94, 350, 526, 350
  LINE 600, 250, 606, 250
  LINE 600, 310, 606, 310
  LINE 603, 250, 603, 310
  MOVE_PEN 200, 130
  PLAIN_TEXT 5,6 µs
  MOVE_PEN 356, 184
  PLAIN_TEXT 2,25 µs
  MOVE_PEN 208, 332
  PLAIN_TEXT 4,7 µs
  MOVE_PEN 254, 356
  PLAIN_TEXT 12 µs: wygaszanie
  MOVE_PEN 440, 258
  PLAIN_TEXT tylny próg
  MOVE_PEN 544, 276
  PLAIN_TEXT 300 mV
  MOVE_PEN 40, 166
  PLAIN_TEXT treść linii
  MOVE_PEN 534, 136
  PLAIN_TEXT treść linii
  MOVE_PEN 24, 372
  TEXT W skali: 1 µs = 36 punktów, 100 mV = 20 punktów. Burst trwa krócej niż
  TEXT połowa impulsu (2,25 µs wobec 4,7 µs). Z chrominancji wycina go bramka
  TEXT otwierana ~impulsem kluczującym~ z odchylania linii; źle ustawiony impuls
  TEXT gubi burst i kolor znika.
  END_OF_PAGE

page 10
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Generator podnośnej~ i pętla PLL
  TEXT
  TEXT Demodulator synchroniczny potrzebuje podnośnej odniesienia o tej samej
  TEXT częstotliwości co w nadajniku i o stałej fazie. Daje ją generator
  TEXT z ~kwarcem~ 4,433619 MHz, połączony w pętlę fazową (PLL):
  TEXT   - detektor fazy porównuje w czasie burstu fazę generatora z fazą
  TEXT     burstu i daje napięcie błędu,
  TEXT   - filtr pętli R C uśrednia to napięcie przez wiele linii,
  TEXT   - napięcie dostraja generator (warikapem lub reaktancją układu).
  TEXT Między burstami generator drga sam; kwarc utrzymuje częstotliwość tak
  TEXT dokładnie, że faza nie ucieka przez całe 64 µs linii.
  TEXT
  TEXT Burst PAL ma fazę 135° w jednej linii, 225° w następnej (180° ± 45°).
  TEXT Filtr pętli uśrednia te fazy do 180°, a detektor fazy daje dodatkowo
  TEXT przebieg zmieniający się co linię, o częstotliwości 15 625 / 2 =
  TEXT 7 812,5 Hz. To sygnał ~identyfikacji~: ustawia przełącznik PAL we właściwej
  TEXT fazie i mówi wyłącznikowi koloru, że nadawany jest PAL.
  TEXT
  TEXT Gdy generator nie jest zsynchronizowany (odstrojony kwarc, trymer,
  TEXT uszkodzony detektor fazy), barwy zmieniają się bez przerwy i po obrazie
  TEXT przesuwają się ukośne barwne pasy. Im większa odchyłka częstotliwości,
  TEXT tym więcej pasów: przy 25 Hz odchyłki faza obiega koło 25 razy na sekundę.
  END_OF_PAGE

page 11
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Demodulator synchroniczny~ i przesuwnik fazy 90°
  TEXT Demodulator mnoży chrominancję przez podnośną odniesienia i uśrednia
  TEXT iloczyn. Średnia to (A/2) cos(φ - φo): przy φo = 0° daje U/2, przy
  TEXT φo = 90° - V/2. Dlatego demodulator V dostaje podnośną przez przesuwnik
  TEXT fazy 90°. Przykład, pas purpurowy: (0,591/2) · cos 60,7° = 0,145 = U/2.
  # purple chroma A = 0.591 (50 px for 1), reference sin, their product (100 px for 1) and its mean
  LINE 40, 128, 600, 128
  LINE 40, 205, 600, 205
  LINE 40, 300, 600, 300
  SET_COLOURS 5, 0
  CALC_A 0
  CALC_B 128-29.6*SIN(1.0647)
  REPEAT 140
    CALC_A %A+1
    CALC_C 128-29.6*SIN(%A/5+1.0647)
    LINE 36+%A*4, %B, 40+%A*4, %C
    CALC_B %C
  END_REPEAT
  SET_COLOURS 1, 0
  CALC_A 0
  CALC_B 205
  REPEAT 140
    CALC_A %A+1
    CALC_C 205-25*SIN(%A/5)
    LINE 36+%A*4, %B, 40+%A*4, %C
    CALC_B %C
  END_REPEAT
  SET_COLOURS 0, 4
  CALC_A 0
  CALC_B 300
  REPEAT 140
    CALC_A %A+1
    CALC_C 300-59.1*SIN(%A/5+1.0647)*SIN(%A/5)
    LINE 36+%A*4, %B, 40+%A*4, %C
    CALC_B %C
  END_REPEAT
  SET_COLOURS 4, 0
  LINE 40, 285, 600, 285
  LINE 40, 286, 600, 286
  SET_COLOURS 0, 4
  MOVE_PEN 40, 84
  PLAIN_TEXT chrominancja, pas purpurowy: A = 0,59, faza 61°
  MOVE_PEN 40, 166
  PLAIN_TEXT podnośna odniesienia, faza 0° (demodulator U)
  MOVE_PEN 40, 240
  PLAIN_TEXT iloczyn; czerwona kreska - średnia 0,145 = U/2
  MOVE_PEN 24, 334
  TEXT Przebiegi nie w skali czasu. Gdy faza odniesienia jest błędna o kąt α,
  TEXT wszystkie wektory obracają się o α i zmienia się odcień. Przykład: przy
  TEXT odniesieniu przesuniętym o 180° demodulator daje -U, pas żółty (U < 0)
  TEXT wychodzi niebieskawy. Gdy przesuwnik 90° nie działa, oba demodulatory
  TEXT dają to samo: obraz ma tylko jedną oś barw, jak przy braku różnicy.
  END_OF_PAGE

page 12
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~ARK~ i regulacja ~nasycenia~
  TEXT
  TEXT Amplituda chrominancji na wejściu dekodera zależy od anteny, od
  TEXT strojenia i od charakterystyki p.cz.: podnośna leży na jej zboczu.
  TEXT Gdyby dekoder wzmacniał ją stale, nasycenie zmieniałoby się od stacji
  TEXT do stacji. ~ARK~ - automatyczna regulacja koloru - mierzy amplitudę
  TEXT burstu za wzmacniaczem chrominancji i tak zmienia jego wzmocnienie,
  TEXT aby burst miał zawsze tę samą wartość. Burst jest nadawany zawsze
  TEXT z tą samą amplitudą (300 mV), więc jego osłabienie mówi, że kanał
  TEXT osłabił całą chrominancję.
  TEXT
  TEXT Przykład: burst przychodzi jako 150 mV zamiast 300 mV (-6 dB). ARK
  TEXT podnosi wzmocnienie dwa razy: burst i chrominancja wracają do swoich
  TEXT wartości, a wektor pasa czerwonego znów ma długość 0,63.
  TEXT
  TEXT ~Regulacja nasycenia~ zmienia wzmocnienie chrominancji ręcznie, napięciem
  TEXT stałym z potencjometru lub ze zdalnego sterowania: od obrazu czarno-
  TEXT -białego do barw przesyconych. Przy połowie wzmocnienia wektor czerwony
  TEXT ma długość 0,63 / 2 = 0,32: odcień ten sam, barwa bledsza. Regulacja
  TEXT leży za ARK (na burst nie działa), a regulator kontrastu zmienia
  TEXT wzmocnienie Y i chrominancji razem, aby nasycenie zostało to samo.
  # burst out against burst in, 1 px a mV across, 0.27 px a mV up; ARK curve computed
  LINE 140, 410, 560, 410
  LINE 140, 410, 140, 316
  SET_COLOURS 1, 0
  LINE 140, 410, 440, 329
  SET_COLOURS 4, 0
  CALC_A 0
  CALC_B 410
  REPEAT 100
    CALC_A %A+1
    CALC_C 410-81*(1-EXP(-%A*4/40))
    LINE 136+%A*4, %B, 140+%A*4, %C
    CALC_B %C
  END_REPEAT
  SET_COLOURS 0, 4
  LINE 290, 410, 290, 414
  LINE 440, 410, 440, 414
  LINE 136, 329, 140, 329
  MOVE_PEN 276, 418
  PLAIN_TEXT 150 mV
  MOVE_PEN 426, 418
  PLAIN_TEXT 300 mV
  MOVE_PEN 470, 400
  PLAIN_TEXT burst na wejściu
  MOVE_PEN 148, 314
  PLAIN_TEXT burst za wzmacniaczem
  MOVE_PEN 82, 325
  PLAIN_TEXT 300 mV
  MOVE_PEN 420, 342
  PLAIN_TEXT z ARK (czerwona, przykład)
  MOVE_PEN 330, 372
  PLAIN_TEXT bez ARK (niebieska)
  END_OF_PAGE

page 13
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Wyłącznik koloru~
  TEXT
  TEXT Gdy burstu nie ma (audycja czarno-biała) lub jest bardzo słaby, tor
  TEXT chrominancji przepuszcza tylko szum i drobne szczegóły luminancji
  TEXT bliskie 4,43 MHz. Demodulatory robią z nich kolorowe plamki na całym
  TEXT obrazie (tak zwane "konfetti"). Gdy generator nie jest zsynchronizowany,
  TEXT barwy byłyby całkiem fałszywe. Wyłącznik koloru zatyka wtedy wzmacniacz
  TEXT chrominancji i obraz jest czysto czarno-biały.
  TEXT
  TEXT Wyłącznik dostaje napięcie z detektora fazy lub z detektora sygnału
  TEXT identyfikacji 7 812,5 Hz: jest ono tylko wtedy, gdy burst jest, ma
  TEXT właściwą fazę i generator trzyma synchronizm. Często wyłącza też
  TEXT pułapkę podnośnej w torze Y, więc obraz czarno-biały jest ostrzejszy.
  TEXT Próg ustawia się tak, by kolor znikał dopiero przy mocno zaszumionym
  TEXT obrazie, gdy barwy i tak byłyby niewyraźne.
  TEXT
  TEXT W Polsce do połowy lat 90. nadawano SECAM, potem PAL (najpierw TVP2,
  TEXT od 1995 wszystkie programy). Odbiornik tylko SECAM pokazuje audycję
  TEXT PAL czarno-białą: jego wyłącznik nie znajduje sygnałów identyfikacji
  TEXT SECAM. Pomagał dokładany ~moduł PAL~; w 1992 roku ponad połowa
  TEXT odbiorników w Polsce miała już ~dekoder dwusystemowy~ SECAM/PAL, który
  TEXT sam rozpoznaje system po sygnałach identyfikacji.
  END_OF_PAGE

section 14
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Typowy układ dekodera~ odbiornika lat 90. (nie jeden konkretny model)
  TEXT Prawy przycisk na elemencie lub punkcie kontrolnym - opis; lewy na PK -
  TEXT oscylogram, lewy na kwarcu, filtrze lub potencjometrze - strona o nim.
  MOVE_PEN 0, 0
  PICTURE CHUKLAD.CGV
  SET_VARIABLE 1=15
  SET_VARIABLE 2=15
  SET_VARIABLE 3=15
  SET_VARIABLE 4=15
  SET_VARIABLE 5=15
  SET_VARIABLE 6=15
  SET_VARIABLE 7=15
  SET_VARIABLE 8=7
  SET_VARIABLE 9=12
  SET_VARIABLE 11=10
  SET_VARIABLE 12=10
  SET_VARIABLE 13=8
  MOVE_PEN 16, 126
  PLAIN_TEXT PK1
  MOVE_PEN 56, 120
  PLAIN_TEXT C1
  MOVE_PEN 90, 156
  PLAIN_TEXT L1
  MOVE_PEN 160, 168
  PLAIN_TEXT C2
  MOVE_PEN 182, 126
  PLAIN_TEXT PK2
  MOVE_PEN 182, 190
  PLAIN_TEXT PK3
  MOVE_PEN 16, 209
  PLAIN_TEXT impuls kluczujący
  MOVE_PEN 80, 221
  PLAIN_TEXT +U
  MOVE_PEN 96, 230
  PLAIN_TEXT nasycenie
  MOVE_PEN 266, 70
  PLAIN_TEXT linia 64 µs
  MOVE_PEN 256, 160
  PLAIN_TEXT układ scalony
  MOVE_PEN 288, 174
  PLAIN_TEXT dekodera
  MOVE_PEN 284, 188
  PLAIN_TEXT PAL/SECAM
  MOVE_PEN 254, 285
  PLAIN_TEXT PK4
  MOVE_PEN 200, 304
  PLAIN_TEXT kwarc
  MOVE_PEN 200, 328
  PLAIN_TEXT trymer
  MOVE_PEN 364, 304
  PLAIN_TEXT filtr pętli
  MOVE_PEN 460, 134
  PLAIN_TEXT PK5
  MOVE_PEN 460, 180
  PLAIN_TEXT PK6
  MOVE_PEN 460, 226
  PLAIN_TEXT PK7
  MOVE_PEN 568, 146
  PLAIN_TEXT B-Y
  MOVE_PEN 568, 192
  PLAIN_TEXT R-Y
  MOVE_PEN 568, 238
  PLAIN_TEXT do Y
  MOVE_PEN 488, 256
  PLAIN_TEXT wyłącznik koloru
  MOVE_PEN 24, 358
  TEXT Cały dekoder to jeden układ scalony PAL/SECAM: na zewnątrz zostają filtr
  TEXT pasmowy, szklana linia 64 µs (wspólna dla obu systemów), kwarc z trymerem,
  TEXT filtr pętli i potencjometr nasycenia. Napięcia stałe nóżek podaje
  TEXT instrukcja serwisowa odbiornika; w serwisie ważne są oscylogramy PK.
  TEXT Typowo: na PK1 około 1 V międzyszczytowo, w tym burst około 300 mV.
  END_OF_PAGE

page 15
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Oscylogramy~ w punktach kontrolnych: sygnał pasów barwnych PAL
  TEXT Jedna linia w skali czasu (64 µs = 180 punktów), amplitudy typowe.
  RECTANGLE 16, 56, 206, 166
  RECTANGLE 224, 56, 414, 166
  RECTANGLE 432, 56, 622, 166
  RECTANGLE 16, 206, 206, 316
  RECTANGLE 224, 206, 414, 316
  RECTANGLE 432, 206, 622, 316
  SET_COLOURS 4, 0
  # PK1: blanking 130, 55 px for the black-to-white 700 mV; sync, burst, Y with the chroma band
  LINE 20, 130, 24, 130
  LINE 24, 130, 24, 154
  LINE 24, 154, 37, 154
  LINE 37, 154, 37, 130
  LINE 37, 130, 54, 130
  FILLED_BAR 40, 118, 46, 142
  CALC_A 0
  REPEAT 8
    CALC_B 0.886*(1+COS(3.14159*%A))/2-0.299*(1+1.41421*COS(1.5708*(%A-0.5)))/2-0.587*(1+(3.5-%A)/ABS(3.5-%A))/2
    CALC_C 0.701*(1+1.41421*COS(1.5708*(%A-0.5)))/2-0.587*(1+(3.5-%A)/ABS(3.5-%A))/2-0.114*(1+COS(3.14159*%A))/2
    CALC_D 0.299*(1+1.41421*COS(1.5708*(%A-0.5)))/2+0.587*(1+(3.5-%A)/ABS(3.5-%A))/2+0.114*(1+COS(3.14159*%A))/2
    FILLED_BAR 54+%A*18, 130-55*(%D+SQRT(SQR(0.493*%B)+SQR(0.877*%C))), 72+%A*18, 130-55*(%D-SQRT(SQR(0.493*%B)+SQR(0.877*%C)))
    CALC_A %A+1
  END_REPEAT
  # PK2: the chroma alone, centred at 111
  LINE 228, 111, 262, 111
  FILLED_BAR 248, 99, 254, 123
  CALC_A 0
  REPEAT 8
    CALC_B 0.886*(1+COS(3.14159*%A))/2-0.299*(1+1.41421*COS(1.5708*(%A-0.5)))/2-0.587*(1+(3.5-%A)/ABS(3.5-%A))/2
    CALC_C 0.701*(1+1.41421*COS(1.5708*(%A-0.5)))/2-0.587*(1+(3.5-%A)/ABS(3.5-%A))/2-0.114*(1+COS(3.14159*%A))/2
    FILLED_BAR 262+%A*18, 111-55*SQRT(SQR(0.493*%B)+SQR(0.877*%C)), 280+%A*18, 111+55*SQRT(SQR(0.493*%B)+SQR(0.877*%C))
    CALC_A %A+1
  END_REPEAT
  # PK3: the keying pulse at the burst, once a line
  LINE 436, 150, 456, 150
  LINE 456, 150, 456, 90
  LINE 456, 90, 464, 90
  LINE 464, 90, 464, 150
  LINE 464, 150, 618, 150
  # PK4: the reference oscillator, a few cycles (time base faster)
  CALC_A 0
  CALC_B 261
  REPEAT 180
    CALC_A %A+1
    CALC_C 261-35*SIN(%A*0.419)
    LINE 19+%A, %B, 20+%A, %C
    CALC_B %C
  END_REPEAT
  # PK5 and PK6: the difference staircases, 40 px for 1
  LINE 228, 261, 262, 261
  CALC_A 0
  CALC_B 261
  REPEAT 8
    CALC_C 261-40*(0.886*(1+COS(3.14159*%A))/2-0.299*(1+1.41421*COS(1.5708*(%A-0.5)))/2-0.587*(1+(3.5-%A)/ABS(3.5-%A))/2)
    LINE 262+%A*18, %B, 262+%A*18, %C
    LINE 262+%A*18, %C, 280+%A*18, %C
    CALC_B %C
    CALC_A %A+1
  END_REPEAT
  LINE 436, 261, 470, 261
  CALC_A 0
  CALC_B 261
  REPEAT 8
    CALC_C 261-40*(0.701*(1+1.41421*COS(1.5708*(%A-0.5)))/2-0.587*(1+(3.5-%A)/ABS(3.5-%A))/2-0.114*(1+COS(3.14159*%A))/2)
    LINE 470+%A*18, %B, 470+%A*18, %C
    LINE 470+%A*18, %C, 488+%A*18, %C
    CALC_B %C
    CALC_A %A+1
  END_REPEAT
  SET_COLOURS 0, 4
  MOVE_PEN 16, 44
  PLAIN_TEXT PK1: sygnał wizji, 1 V
  MOVE_PEN 224, 44
  PLAIN_TEXT PK2: burst i chrominancja
  MOVE_PEN 432, 44
  PLAIN_TEXT PK3: impuls kluczujący
  MOVE_PEN 16, 194
  PLAIN_TEXT PK4: generator 4,43 MHz
  MOVE_PEN 224, 194
  PLAIN_TEXT PK5: B-Y
  MOVE_PEN 432, 194
  PLAIN_TEXT PK6: R-Y
  MOVE_PEN 24, 326
  TEXT Na PK1 schodki luminancji od bieli do czerni z pasmem chrominancji;
  TEXT na PK2 ta sama chrominancja bez Y, z burstem w tylnym progu. Schodki
  TEXT PK5 i PK6 to kolumny B-Y i R-Y tabeli pasów. Przykład: na PK2 burst
  TEXT jest, na PK4 sinusa brak - generator lub kwarc. Na PK5 schodki są,
  TEXT na PK6 linia prosta - demodulator V. PK7: napięcie stałe wyłącznika.
  TEXT PK4 narysowano z szybszą podstawą czasu: kilka okresów, nie w skali.
  END_OF_PAGE

page 16
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Sprawdzanie i strojenie dekodera~
  TEXT Potrzebne: generator pasów barwnych PAL, oscyloskop, licznik częstotliwości.
  TEXT
  TEXT  1. Sygnał pasów barwnych na wejście antenowe, nasycenie i kontrast
  TEXT     w środku. Na PK2 oscyloskop pokazuje burst i pakiety chrominancji.
  TEXT  2. Na PK3 impuls kluczujący musi leżeć w tylnym progu, tam gdzie burst
  TEXT     (od 5,6 µs po zboczu impulsu synchronizacji).
  TEXT  3. Generator: na PK4 sinus 4,43 MHz bez przerw. Zewrzeć filtr pętli
  TEXT     (pętla otwarta) i trymerem kwarcu ustawić barwy tak, by płynęły
  TEXT     najwolniej albo stanęły; licznik częstotliwości na PK4: 4,433619 MHz.
  TEXT     Zdjąć zworę - pętla łapie synchronizm, barwy stoją.
  TEXT  4. Na PK5 i PK6 schodki różnic. Porównać z tabelą pasów barwnych:
  TEXT     B-Y żółtego i niebieskiego mają równe wartości z przeciwnym
  TEXT     znakiem (-0,886 i 0,886), R-Y czerwonego i błękitnego też (0,701
  TEXT     i -0,701). Biel i czerń dają na obu zero.
  TEXT  5. Próg wyłącznika: tłumikiem osłabiać sygnał; kolor ma znikać (PK7
  TEXT     zmienia stan) dopiero wtedy, gdy obraz jest już mocno zaszumiony.
  TEXT  6. ARK: przy sygnale osłabionym o 6 dB nasycenie nie powinno się zmienić.
  TEXT
  TEXT Dekoder SECAM stroi się inaczej (obwody demodulatorów FM) - temat
  TEXT SYSTEMY SECAM I PAL.
  END_OF_PAGE

page 17
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Uszkodzenia toru chrominancji~
  TEXT
  SET_COLOURS 4, 0
  TEXT objaw                   blok                   co zmierzyć
  SET_COLOURS 0, 4
  TEXT brak koloru, dobry      wycinanie burstu,      PK2 (burst), PK3 (impuls),
  TEXT obraz czarno-biały      generator, wyłącznik   PK4 (4,43 MHz), PK7
  TEXT
  TEXT ukośne barwne pasy      generator podnośnej,   PK4 (licznik),        
  TEXT płyną po obrazie        kwarc, filtr pętli     zwarta pętla, trymer
  TEXT
  TEXT tylko żółcie i          demodulator V, droga   PK6: brak schodków R-Y
  TEXT niebieskie              R-Y do matrycy
  TEXT
  TEXT tylko czerwienie        demodulator U, droga   PK5: brak schodków B-Y
  TEXT i błękitne zielenie      B-Y do matrycy
  TEXT
  TEXT barwy fałszywe,         przesuwnik 90°,        fazy podnośnej
  TEXT twarze zielone          przełącznik PAL        na demodulatorach
  TEXT
  TEXT nasycenie zmienia się   ARK                    amplituda burstu za
  TEXT od stacji do stacji                            wzmacniaczem
  TEXT
  TEXT kolorowe plamki na      wyłącznik koloru       PK7 bez burstu,
  TEXT audycji czarno-białej   (zły próg)             ustawić próg
  TEXT
  TEXT audycja PAL bez koloru  odbiornik tylko SECAM  dołożyć moduł PAL
  END_OF_PAGE

page 18
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Zapamiętaj~
  TEXT
  TEXT  1. Y = 0,299 R + 0,587 G + 0,114 B; nadaje się Y, R-Y i B-Y.
  TEXT     Dla bieli, szarości i czerni różnice są równe zeru.
  TEXT  2. Matryca: G-Y = -0,509 (R-Y) - 0,194 (B-Y). Brak R-Y - same żółcie
  TEXT     i niebieskie (czerwony wychodzi żółtawy); brak B-Y - same czerwienie
  TEXT     i błękitne zielenie.
  TEXT  3. PAL: U = 0,493 (B-Y), V = 0,877 (R-Y); pasy mieszczą się
  TEXT     między -1/3 a 4/3 poziomu bieli. SECAM: DR = -1,902 (R-Y),
  TEXT     DB = 1,505 (B-Y), modulacja FM dwóch podnośnych.
  TEXT  4. Modulacja kwadraturowa: A = √(U² + V²) - nasycenie, faza - odcień.
  TEXT  5. Podnośna 4,43361875 MHz = 283,75 fH + 25 Hz, pasmo chrominancji
  TEXT     około ± 1,3 MHz.
  TEXT  6. Burst: 10 okresów (2,25 µs) od 5,6 µs po zboczu impulsu,
  TEXT     300 mV, faza 135° i 225° w kolejnych liniach.
  TEXT  7. Generator kwarcowy w pętli PLL z burstem; przesuwnik 90° daje
  TEXT     odniesienie demodulatora V.
  TEXT  8. ARK trzyma stały burst; nasycenie regulujemy ręcznie za nią.
  TEXT  9. Wyłącznik koloru: bez burstu i identyfikacji obraz czarno-biały.
  TEXT 10. Usterki szukamy po kolei: PK2, PK3, PK4, PK5 i PK6, PK7.
  END_OF_PAGE
