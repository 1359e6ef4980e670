# GŁOWICA W.CZ.: the tuner, in four sections: what it does and the bands it covers; the
# signal path (input, RF amplifier, band-pass filter, mixer and local oscillator); tuning
# (varicaps, band switching, potentiometer tuning, frequency synthesis, AFC); a typical
# circuit with its test points, the measurements, the fault table and the summary.
# style: strict

section 1
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Głowica w.cz.~ - pierwszy blok odbiornika
  TEXT
  TEXT Do anteny docierają naraz sygnały wielu nadajników, silne i słabe,
  TEXT na częstotliwościach od 48,5 do 862 MHz. Tymczasem dalsze bloki
  TEXT odbiornika - wzmacniacz p.cz., detektor wizji, tor fonii - pracują
  TEXT zawsze na tych samych, stałych częstotliwościach. Między anteną
  TEXT a nimi stoi głowica. Ma ona trzy zadania:
  TEXT   1. wybrać jeden ~kanał telewizyjny~ (8 MHz) i stłumić wszystkie inne,
  TEXT   2. wzmocnić słaby sygnał, dodając do niego jak najmniej szumu,
  TEXT   3. przemienić częstotliwość kanału na stałą ~częstotliwość pośrednią~:
  TEXT      nośna wizji daje 38 MHz, nośna fonii 31,5 MHz (norma D/K).
  TEXT
  TEXT Taki odbiornik nazywa się ~superheterodynowym~. Przemiana ma wielką
  TEXT zaletę: trudny filtr o kształcie charakterystyki, jakiego wymaga sygnał
  TEXT telewizyjny, buduje się raz, w bloku p.cz., a nie osobno dla każdego
  TEXT z kilkudziesięciu kanałów.
  # the tuner's place in the receiver: antenna, tuner (red), IF amplifier, video detector
  LINE 36, 310, 36, 345
  LINE 26, 310, 36, 320
  LINE 46, 310, 36, 320
  LINE 36, 345, 70, 345
  LINE 64, 341, 70, 345
  LINE 64, 349, 70, 345
  SET_COLOURS 4, 0
  RECTANGLE 70, 330, 190, 360
  SET_COLOURS 0, 4
  LINE 190, 345, 230, 345
  LINE 224, 341, 230, 345
  LINE 224, 349, 230, 345
  RECTANGLE 230, 330, 330, 360
  LINE 330, 345, 370, 345
  LINE 364, 341, 370, 345
  LINE 364, 349, 370, 345
  RECTANGLE 370, 330, 500, 360
  LINE 500, 345, 540, 345
  LINE 534, 341, 540, 345
  LINE 534, 349, 540, 345
  MOVE_PEN 78, 338
  PLAIN_TEXT Głowica w.cz.
  MOVE_PEN 244, 338
  PLAIN_TEXT Blok p.cz.
  MOVE_PEN 379, 338
  PLAIN_TEXT Detektor wizji
  MOVE_PEN 546, 338
  PLAIN_TEXT dalej
  MOVE_PEN 10, 292
  PLAIN_TEXT antena
  MOVE_PEN 134, 308
  PLAIN_TEXT 38 i 31,5 MHz
  MOVE_PEN 24, 380
  TEXT Głowica (czerwona) oddaje do wzmacniacza p.cz. każdy wybrany kanał
  TEXT na tych samych częstotliwościach: 38 MHz (wizja) i 31,5 MHz (fonia).
  END_OF_PAGE

page 2
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Zakresy i kanały~ telewizji naziemnej (OIRT, normy D i K)
  TEXT
  TEXT  zakres I      48,5 - 66 MHz     R1 - R2      VHF  (przerwa 56,5-58 MHz)
  TEXT  zakres II     76 - 100 MHz      R3 - R5      VHF
  TEXT  zakres III    174 - 230 MHz     R6 - R12     VHF
  TEXT  zakres IV     470 - 606 MHz     21 - 37      UHF
  TEXT  zakres V      606 - 862 MHz     38 - 69      UHF
  TEXT Radiofonia UKF (około 66-74 MHz) leży między zakresami I i II; zakres II
  TEXT to kanały telewizyjne, a nie pasmo radiowe.
  MOVE_PEN 0, 140
  PICTURE GWCZAKR.CGV
  MOVE_PEN 79, 154
  PLAIN_TEXT I
  MOVE_PEN 103, 154
  PLAIN_TEXT UKF
  MOVE_PEN 152, 154
  PLAIN_TEXT II
  MOVE_PEN 433, 154
  PLAIN_TEXT III
  MOVE_PEN 540, 154
  PLAIN_TEXT VHF
  MOVE_PEN 57, 208
  PLAIN_TEXT 50
  MOVE_PEN 178, 208
  PLAIN_TEXT 100
  MOVE_PEN 303, 208
  PLAIN_TEXT 150
  MOVE_PEN 428, 208
  PLAIN_TEXT 200
  MOVE_PEN 553, 208
  PLAIN_TEXT 250
  MOVE_PEN 586, 208
  PLAIN_TEXT MHz
  MOVE_PEN 142, 244
  PLAIN_TEXT IV
  MOVE_PEN 391, 244
  PLAIN_TEXT V
  MOVE_PEN 564, 244
  PLAIN_TEXT UHF
  MOVE_PEN 90, 298
  PLAIN_TEXT 500
  MOVE_PEN 216, 298
  PLAIN_TEXT 600
  MOVE_PEN 340, 298
  PLAIN_TEXT 700
  MOVE_PEN 466, 298
  PLAIN_TEXT 800
  MOVE_PEN 586, 298
  PLAIN_TEXT MHz
  MOVE_PEN 24, 320
  TEXT Nośna wizji leży 1,25 MHz nad dolną granicą kanału, nośna fonii 6,5 MHz
  TEXT nad nośną wizji. W zakresach IV i V kanał N ma nośną wizji
  TEXT                 fw = 8 · N + 303,25 MHz.
  TEXT Przykład: kanał 30: fw = 8 · 30 + 303,25 = 543,25 MHz, fonia 549,75 MHz;
  TEXT kanał R4 (84-92 MHz): wizja 85,25 MHz, fonia 91,75 MHz.
  TEXT Obie osie są w skali liniowej, każda w innej. Prawy przycisk: opis zakresu.
  END_OF_PAGE

page 3
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Schemat blokowy głowicy~
  TEXT Sygnał z anteny przechodzi przez obwody wejściowe, wzmacniacz w.cz.,
  TEXT filtr pasmowy i mieszacz. Trzy obwody strojone i heterodynę stroi jedno
  TEXT ~napięcie strojenia~, tak by przestrajały się razem (~strojenie współbieżne~).
  MOVE_PEN 0, 0
  PICTURE GWCSCHEM.CGV
  MOVE_PEN 54, 136
  TEXT Obwody
  TEXT wejściowe
  MOVE_PEN 183, 136
  TEXT Wzmacniacz
  TEXT w.cz.
  MOVE_PEN 304, 136
  TEXT Filtr
  TEXT pasmowy
  MOVE_PEN 437, 143
  TEXT Mieszacz
  MOVE_PEN 433, 253
  TEXT Heterodyna
  MOVE_PEN 232, 92
  PLAIN_TEXT ARW
  MOVE_PEN 532, 132
  PLAIN_TEXT p.cz.
  MOVE_PEN 544, 230
  PLAIN_TEXT ARCz
  MOVE_PEN 110, 340
  PLAIN_TEXT napięcie strojenia (około 0,5-28 V)
  MOVE_PEN 24, 375
  TEXT Prawy przycisk na bloku: jego opis. Lewy przycisk na bloku prowadzi
  TEXT do strony, która go omawia.
  SET_VARIABLE 1=4
  SET_VARIABLE 2=4
  SET_VARIABLE 3=4
  SET_VARIABLE 4=5
  SET_VARIABLE 5=6
  SET_VARIABLE 6=6
  SET_VARIABLE 7=7
  SET_VARIABLE 8=12
  END_OF_PAGE

section 4
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Obwody wejściowe i wzmacniacz w.cz.~
  TEXT Głowica ma osobne wejścia i tory dla VHF i UHF. Obwody wejściowe dopasowują
  TEXT antenę: ~kabel koncentryczny~ ma 75 Ω, dipol pętlowy około 300 Ω - między
  TEXT nimi pracuje ~symetryzator~ 4:1. Obwód wejściowy, strojony tym samym
  TEXT napięciem co reszta głowicy, wstępnie wybiera kanał.
  TEXT ~Wzmacniacz w.cz.~ (tranzystor polowy dwubramkowy) jest pierwszym elementem
  TEXT czynnym toru: jego szum dodaje się do sygnału, zanim cokolwiek go wzmocni.
  TEXT To on, razem z anteną i kablem, decyduje o szumach odbiornika - za słaby
  TEXT sygnał daje na ekranie ~śnieg~. Na bramkę G1 trafia sygnał, na G2 napięcie
  TEXT ~ARW~ z bloku p.cz. Regulacja jest opóźniona: przy słabym sygnale głowica
  TEXT wzmacnia w pełni, dopiero przy silnym ARW zmniejsza jej wzmocnienie, by nie
  TEXT przesterować mieszacza. Poniżej typowy układ tego stopnia.
  MOVE_PEN 0, 0
  PICTURE GWCWZM.CGV
  MOVE_PEN 116, 300
  PLAIN_TEXT wejście
  MOVE_PEN 298, 268
  PLAIN_TEXT G2
  MOVE_PEN 298, 298
  PLAIN_TEXT G1
  MOVE_PEN 366, 250
  PLAIN_TEXT D
  MOVE_PEN 368, 330
  PLAIN_TEXT S
  MOVE_PEN 380, 284
  PLAIN_TEXT tranzystor polowy
  MOVE_PEN 380, 298
  PLAIN_TEXT dwubramkowy
  MOVE_PEN 252, 202
  PLAIN_TEXT ARW
  MOVE_PEN 448, 234
  PLAIN_TEXT filtr pasmowy
  MOVE_PEN 508, 196
  PLAIN_TEXT +U
  MOVE_PEN 430, 378
  PLAIN_TEXT typowy układ; prawy
  MOVE_PEN 430, 392
  PLAIN_TEXT przycisk: opis części
  SET_VARIABLE 5=5
  END_OF_PAGE

page 5
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Filtr pasmowy~ i ~kanał lustrzany~
  TEXT
  TEXT Między wzmacniaczem w.cz. a mieszaczem stoi filtr pasmowy: dwa sprzężone
  TEXT obwody strojone. Jego charakterystyka jest płaska w kanale i opada
  TEXT po obu stronach. Najważniejsze jego zadanie to stłumić kanał lustrzany.
  TEXT Mieszacz daje różnicę 38 MHz z sygnałem leżącym 38 MHz pod heterodyną,
  TEXT ale tak samo z sygnałem 38 MHz nad nią:   fl = fh + 38 MHz = fw + 76 MHz.
  TEXT Przykład: kanał 30: fw = 543,25 MHz, fh = 581,25 MHz, fl = 619,25 MHz,
  TEXT czyli w kanale 39 (614-622 MHz). Gdyby sygnał kanału 39 przeszedł przez
  TEXT filtr, jego obraz nałożyłby się na obraz kanału 30.
  # the band-pass response of two coupled circuits, 1/sqrt(1+u^4), drawn as an example shape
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
  MOVE_PEN 300, 236
  PLAIN_TEXT kanał
  MOVE_PEN 46, 238
  PLAIN_TEXT U wyj.
  MOVE_PEN 600, 414
  PLAIN_TEXT f
  MOVE_PEN 432, 270
  PLAIN_TEXT kanał lustrzany:
  MOVE_PEN 432, 284
  PLAIN_TEXT 76 MHz dalej, poza
  MOVE_PEN 432, 298
  PLAIN_TEXT rysunkiem (nie w skali)
  LINE 432, 318, 600, 318
  LINE 594, 314, 600, 318
  LINE 594, 322, 600, 318
  END_OF_PAGE

page 6
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Mieszacz~ i ~heterodyna~
  TEXT Heterodyna (generator lokalny głowicy) drga 38 MHz powyżej nośnej wizji:
  TEXT                       fh = fw + 38 MHz.
  TEXT Mieszacz (element nieliniowy) daje sumę i różnicę częstotliwości sygnału
  TEXT i heterodyny; filtr p.cz. przepuszcza różnicę fp = fh - f. Nośna wizji
  TEXT daje 38 MHz, a nośna fonii, o 6,5 MHz wyższa, daje 38 - 6,5 = 31,5 MHz.
  TEXT W p.cz. nośna fonii leży poniżej nośnej wizji: widmo kanału jest odwrócone.
  # two frequency axes: the channel (top) and the IF (bottom), 1 MHz = 40 px; fh not to scale
  LINE 40, 250, 610, 250
  LINE 40, 390, 610, 390
  SET_COLOURS 4, 0
  LINE 120, 250, 120, 160
  LINE 380, 250, 380, 200
  LINE 460, 390, 460, 300
  LINE 200, 390, 200, 340
  SET_COLOURS 1, 0
  LINE 560, 250, 560, 140
  SET_COLOURS 8, 0
  LINE 120, 250, 460, 300
  LINE 380, 250, 200, 340
  SET_COLOURS 0, 4
  MOVE_PEN 24, 116
  TEXT Przykład - kanał 30 (niebieska: heterodyna, poza skalą):
  MOVE_PEN 72, 256
  PLAIN_TEXT fw 543,25
  MOVE_PEN 330, 256
  PLAIN_TEXT ff 549,75
  MOVE_PEN 520, 256
  PLAIN_TEXT fh 581,25
  MOVE_PEN 128, 160
  PLAIN_TEXT wizja
  MOVE_PEN 388, 200
  PLAIN_TEXT fonia
  MOVE_PEN 420, 396
  PLAIN_TEXT 38 MHz
  MOVE_PEN 160, 396
  PLAIN_TEXT 31,5 MHz
  MOVE_PEN 24, 412
  PLAIN_TEXT Góra: kanał 30 i heterodyna. Dół: p.cz. - wizja i fonia zamieniły się.
  END_OF_PAGE

section 7
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Strojenie warikapem~
  TEXT ~Warikap~ to dioda spolaryzowana zaporowo. Jej złącze jest kondensatorem,
  TEXT którego pojemność maleje, gdy rośnie napięcie wsteczne. Razem z cewką L
  TEXT tworzy obwód rezonansowy o częstotliwości   f = 1 / (2π · √(L · C)).
  MOVE_PEN 0, 0
  PICTURE GWCOBWOD.CGV
  MOVE_PEN 20, 128
  PLAIN_TEXT wejście
  MOVE_PEN 244, 210
  PLAIN_TEXT L
  MOVE_PEN 344, 244
  PLAIN_TEXT warikap
  MOVE_PEN 344, 160
  PLAIN_TEXT C
  MOVE_PEN 392, 180
  PLAIN_TEXT R
  MOVE_PEN 488, 198
  PLAIN_TEXT +UT
  MOVE_PEN 430, 130
  PLAIN_TEXT do tranzystora
  MOVE_PEN 24, 320
  TEXT Częstotliwość jest odwrotnie proporcjonalna do pierwiastka z pojemności:
  TEXT aby ją podnieść k razy, pojemność musi zmaleć k² razy. Przykład: heterodyna
  TEXT UHF przechodzi od 509,25 MHz (kanał 21) do 893,25 MHz (kanał 69), czyli
  TEXT 1,754 raza; pojemność obwodu musi więc zmaleć 1,754² ≈ 3,1 raza.
  TEXT Napięcie strojenia UT (około 0,5-28 V) doprowadza duży rezystor R, który
  TEXT nie tłumi obwodu; kondensator separacyjny C nie pozwala, by cewka je zwarła.
  END_OF_PAGE

page 8
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Charakterystyka warikapu~ i potrzeba kilku zakresów
  TEXT Pojemność warikapu maleje z napięciem wstecznym najpierw szybko, potem
  TEXT coraz wolniej, a stosunek największej pojemności do najmniejszej jest
  TEXT ograniczony. Jeden obwód nie obejmie całego VHF (zmiana pojemności = k²):
  TEXT   zakresy I-II:  heterodyna 87,75-131,25 MHz, k = 1,50, pojemność 2,2 raza
  TEXT   zakres III:    heterodyna 213,25-261,25 MHz, k = 1,23, pojemność 1,5 raza
  TEXT   zakresy IV/V:  heterodyna 509,25-893,25 MHz, k = 1,75, pojemność 3,1 raza
  TEXT   cały VHF:      heterodyna 87,75-261,25 MHz, k = 2,98, pojemność 8,9 raza
  TEXT Ostatnia zmiana jest dla warikapu za duża - dlatego VHF dzieli się na dwa.
  # axes: U from 0 to 28 V over 520 px (1 V = 18.57 px); C without a scale
  LINE 80, 390, 610, 390
  LINE 80, 390, 80, 150
  CALC_A 0
  REPEAT 8
    LINE 80+%A*74.29, 390, 80+%A*74.29, 396
    CALC_A %A+1
  END_REPEAT
  # C(U) = C(0) / sqrt(1 + U / 0,7 V): the shape of an abrupt junction, not one type's data
  SET_COLOURS 4, 0
  CALC_A 0
  CALC_B 390-230
  REPEAT 56
    CALC_A %A+1
    CALC_C 390-230/SQRT(1+%A*0.5/0.7)
    LINE 80+(%A-1)*9.2857, %B, 80+%A*9.2857, %C
    CALC_B %C
  END_REPEAT
  SET_COLOURS 0, 4
  MOVE_PEN 88, 150
  PLAIN_TEXT C (bez podziałki, przebieg poglądowy)
  MOVE_PEN 76, 400
  PLAIN_TEXT 0
  MOVE_PEN 144, 400
  PLAIN_TEXT 4
  MOVE_PEN 218, 400
  PLAIN_TEXT 8
  MOVE_PEN 289, 400
  PLAIN_TEXT 12
  MOVE_PEN 363, 400
  PLAIN_TEXT 16
  MOVE_PEN 437, 400
  PLAIN_TEXT 20
  MOVE_PEN 512, 400
  PLAIN_TEXT 24
  MOVE_PEN 586, 400
  PLAIN_TEXT 28
  MOVE_PEN 540, 370
  PLAIN_TEXT U [V]
  END_OF_PAGE

page 9
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Przełączanie zakresów~: ~dioda przełączająca~
  TEXT Część VHF głowicy pracuje w dwóch podzakresach: I-II (48,5-100 MHz)
  TEXT i III (174-230 MHz), część UHF w zakresach IV/V. Zakres wybiera napięcie
  TEXT stałe: przełącznik (lub mikroprocesor) podaje +U na wejście wybranego
  TEXT zakresu, a pozostałe wejścia mają wtedy potencjał masy.
  MOVE_PEN 0, 0
  PICTURE GWCPRZEL.CGV
  MOVE_PEN 64, 92
  PLAIN_TEXT do heterodyny
  MOVE_PEN 335, 84
  PLAIN_TEXT C
  MOVE_PEN 220, 143
  PLAIN_TEXT L1
  MOVE_PEN 220, 223
  PLAIN_TEXT L2
  MOVE_PEN 254, 164
  PLAIN_TEXT D
  MOVE_PEN 122, 250
  PLAIN_TEXT R1
  MOVE_PEN 362, 166
  PLAIN_TEXT R2
  MOVE_PEN 40, 280
  PLAIN_TEXT U III
  MOVE_PEN 396, 200
  PLAIN_TEXT U I-II
  MOVE_PEN 494, 192
  PLAIN_TEXT warikap
  MOVE_PEN 592, 128
  PLAIN_TEXT UT
  MOVE_PEN 24, 320
  TEXT Napięcie U III: prąd płynie przez R1, L2, diodę D i R2 - dioda przewodzi
  TEXT i zwiera L2 dla w.cz., obwód tworzy sama L1. Napięcie U I-II polaryzuje
  TEXT diodę zaporowo: L1 i L2 pracują razem. L wpływa na f tak samo jak C.
  TEXT Przykład: by dolna częstotliwość heterodyny przeszła z 87,75 MHz (R1)
  TEXT na 213,25 MHz (R6), 2,43 raza, indukcyjność musi zmaleć 2,43² ≈ 5,9 raza.
  TEXT Prawy przycisk na elemencie: jego rola w obwodzie.
  END_OF_PAGE

page 10
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Potencjometry programów~ - strojenie analogowe
  TEXT
  TEXT W starszych i w tańszych odbiornikach każdy program ma własny
  TEXT potencjometr. Jego suwak ustala napięcie strojenia tego programu,
  TEXT a klawisz programu łączy suwak z wejściem UT głowicy. Osobny
  TEXT przełącznik przy każdym programie wybiera zakres (I-II, III, IV/V).
  TEXT
  TEXT Potencjometry zasila napięcie stabilizowane, typowo około 33 V. Suwak
  TEXT daje z niego ułamek: w połowie ścieżki około 16,5 V.
  TEXT
  TEXT To napięcie musi być bardzo stałe. W zakresach IV/V heterodyna przechodzi
  TEXT 893,25 - 509,25 = 384 MHz przy zmianie UT o około 27,5 V, czyli średnio
  TEXT około 14 MHz na wolt. Zmiana UT o 10 mV odstraja odbiornik o około
  TEXT 140 kHz - tyle, ile daje nagrzanie stabilizatora, zabrudzona ścieżka
  TEXT potencjometru albo upływ warikapu.
  TEXT
  TEXT Dlatego odbiornik strojony potencjometrami zawsze ma ~ARCz~, która
  TEXT dostraja heterodynę, by p.cz. wizji miała 38 MHz. Wady takiego
  TEXT strojenia: programy odpływają z czasem, potencjometry się zużywają,
  TEXT a numer kanału trzeba odczytywać ze skali. Usuwa je synteza
  TEXT częstotliwości - następna strona.
  END_OF_PAGE

page 11
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Synteza częstotliwości~ - ~pętla PLL~
  TEXT Wiele odbiorników z mikroprocesorem nie ma potencjometrów: napięcie
  TEXT strojenia wytwarza pętla PLL, a program zapamiętuje się jako liczbę N.
  MOVE_PEN 0, 0
  PICTURE GWCPLL.CGV
  MOVE_PEN 39, 86
  PLAIN_TEXT Generator
  MOVE_PEN 43, 100
  PLAIN_TEXT kwarcowy
  MOVE_PEN 183, 86
  PLAIN_TEXT Dzielnik
  MOVE_PEN 171, 100
  PLAIN_TEXT odniesienia
  MOVE_PEN 323, 86
  PLAIN_TEXT Detektor
  MOVE_PEN 339, 100
  PLAIN_TEXT fazy
  MOVE_PEN 481, 86
  PLAIN_TEXT Filtr pętli
  MOVE_PEN 477, 100
  PLAIN_TEXT i wzmacniacz
  MOVE_PEN 490, 253
  PLAIN_TEXT Heterodyna
  MOVE_PEN 323, 246
  PLAIN_TEXT Dzielnik
  MOVE_PEN 327, 260
  PLAIN_TEXT wstępny
  MOVE_PEN 311, 166
  PLAIN_TEXT Dzielnik ÷N
  MOVE_PEN 307, 180
  PLAIN_TEXT programowany
  MOVE_PEN 153, 173
  PLAIN_TEXT Mikroprocesor
  MOVE_PEN 40, 174
  PLAIN_TEXT klawisze
  MOVE_PEN 281, 163
  PLAIN_TEXT N
  MOVE_PEN 427, 244
  PLAIN_TEXT fh
  MOVE_PEN 540, 152
  PLAIN_TEXT do obwodów
  MOVE_PEN 548, 176
  PLAIN_TEXT w.cz.
  MOVE_PEN 440, 190
  PLAIN_TEXT napięcie
  MOVE_PEN 440, 204
  PLAIN_TEXT strojenia
  MOVE_PEN 24, 296
  TEXT Dzielnik wstępny i programowany dzielą razem fh przez N. Detektor fazy
  TEXT porównuje fh ÷ N z częstotliwością porównania fr, którą dzielnik odniesienia
  TEXT wydziela z częstotliwości generatora kwarcowego. Każda różnica zmienia
  TEXT napięcie strojenia, aż pętla się ustali: fh = N · fr. Heterodyna jest wtedy
  TEXT stała jak kwarc, a kanał wybiera liczba N z mikroprocesora.
  TEXT Przykład: wszystkie częstotliwości heterodyny (fw + 38 MHz) są
  TEXT wielokrotnością 0,25 MHz. Przy fr = 0,25 MHz kanał R4 (fh = 123,25 MHz)
  TEXT wymaga N = 493, a kanał 30 (fh = 581,25 MHz) N = 2325.
  TEXT Prawy przycisk: opis bloku; lewy na heterodynie prowadzi do jej strony.
  SET_VARIABLE 4=7
  SET_VARIABLE 5=6
  END_OF_PAGE

page 12
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~ARCz~ - automatyczna regulacja częstotliwości
  TEXT
  TEXT Heterodyna pracuje na setkach MHz i odpływa pod wpływem temperatury
  TEXT i zmian napięcia strojenia. Gdy jej częstotliwość się zmieni, nośna
  TEXT wizji w p.cz. nie ma już 38 MHz: zsuwa się ze zbocza Nyquista, a nośna
  TEXT fonii schodzi z półki fonii. Obraz traci ostrość albo kolor, pojawiają się
  TEXT na nim prążki fonii, a w głośniku brum.
  TEXT
  TEXT Układ ARCz w bloku p.cz. ma ~dyskryminator~ nastrojony na 38 MHz. Przy
  TEXT nośnej wizji 38 MHz jego napięcie ma wartość spoczynkową, przy odchyłce
  TEXT zmienia się ze znakiem odchyłki (krzywa poniżej). Dodane do napięcia
  TEXT strojenia, przesuwa heterodynę z powrotem. Przykład: heterodyna kanału 30
  TEXT odpłynęła z 581,25 na 581,35 MHz, więc nośna wizji ma 38,1 MHz. Typowy
  TEXT układ scalony p.cz. zmienia napięcie ARCz o co najmniej 10 V przy
  TEXT odchyłce 100 kHz, więc poprawka jest silna. Przy wyszukiwaniu stacji
  TEXT i ręcznym strojeniu ARCz się wyłącza, by nie ściągała sąsiedniego kanału.
  # the discriminator's S curve (the shape only)
  LINE 140, 340, 500, 340
  LINE 320, 250, 320, 425
  SET_COLOURS 4, 0
  CALC_A 0
  CALC_B 340
  REPEAT 60
    CALC_C 340-80*SIN((%A-30)/6)*EXP(-SQR((%A-30)/12))
    LINE 140+%A*6-6, %B, 140+%A*6, %C
    CALC_B %C
    CALC_A %A+1
  END_REPEAT
  SET_COLOURS 0, 4
  MOVE_PEN 328, 344
  PLAIN_TEXT 38 MHz
  MOVE_PEN 508, 334
  PLAIN_TEXT f p.cz.
  MOVE_PEN 328, 252
  PLAIN_TEXT U ARCz
  END_OF_PAGE

section 13
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 6
  TEXT ~Typowy układ~ głowicy i jej napięcia
  MOVE_PEN 0, 0
  PICTURE GWCUKLAD.CGV
  MOVE_PEN 444, 12
  PLAIN_TEXT antena 75 Ω
  MOVE_PEN 120, 26
  PLAIN_TEXT potencjometry programów
  MOVE_PEN 108, 50
  PLAIN_TEXT PK2: około 33 V
  MOVE_PEN 4, 60
  PLAIN_TEXT z zasilacza
  MOVE_PEN 104, 218
  PLAIN_TEXT klawisze
  MOVE_PEN 288, 276
  PLAIN_TEXT PK1
  MOVE_PEN 380, 56
  PLAIN_TEXT GŁOWICA W.CZ.
  MOVE_PEN 372, 70
  PLAIN_TEXT (ekran z blachy)
  MOVE_PEN 330, 110
  PLAIN_TEXT część VHF: I-II, III
  MOVE_PEN 330, 124
  PLAIN_TEXT część UHF: IV/V
  MOVE_PEN 594, 130
  PLAIN_TEXT p.cz.
  MOVE_PEN 603, 176
  PLAIN_TEXT PK3
  MOVE_PEN 312, 180
  PLAIN_TEXT UT
  MOVE_PEN 358, 180
  PLAIN_TEXT ARW
  MOVE_PEN 412, 180
  PLAIN_TEXT +U
  MOVE_PEN 454, 180
  PLAIN_TEXT I-II
  MOVE_PEN 508, 180
  PLAIN_TEXT III
  MOVE_PEN 554, 180
  PLAIN_TEXT IV/V
  MOVE_PEN 342, 296
  PLAIN_TEXT z p.cz.
  MOVE_PEN 428, 372
  PLAIN_TEXT +U zasilania
  MOVE_PEN 536, 314
  PLAIN_TEXT przełącznik
  MOVE_PEN 536, 328
  PLAIN_TEXT zakresów
  MOVE_PEN 24, 398
  TEXT Typowy układ. PK1: UT około 0,5-28 V; PK2: około 33 V; PK3: wyjście p.cz.
  TEXT Prawy przycisk: opis części; lewy przycisk prowadzi do jej omówienia.
  SET_VARIABLE 1=3
  SET_VARIABLE 2=10
  SET_VARIABLE 3=10
  SET_VARIABLE 4=10
  SET_VARIABLE 5=15
  SET_VARIABLE 6=9
  SET_VARIABLE 7=14
  SET_VARIABLE 8=4
  END_OF_PAGE

page 14
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Oscylogram~ na wyjściu p.cz. głowicy (PK3)
  TEXT Oscyloskop o paśmie obejmującym 38 MHz, dołączony sondą do PK3, pokazuje
  TEXT nośną p.cz. zmodulowaną obrazem. Przy ~modulacji negatywnej~ szczyty
  TEXT impulsów synchronizacji dają największą amplitudę (100 %), poziom
  TEXT wygaszania około 75 %, biel około 10 %. Poniżej jedna linia (64 µs)
  TEXT z jasnością narastającą od czerni do bieli; nośna nie jest w skali.
  # one line, 1 us = 8 px from x 64: front porch 1,5, sync 4,7, back porch 5,8, active 52 us;
  # the carrier is drawn as a zigzag every 2 px, 100 % = 110 px around y 250
  SET_COLOURS 1, 0
  CALC_A 0
  CALC_B 250
  REPEAT 6
    CALC_A %A+1
    CALC_C 250-82.5*COS(%A*3.14159265)
    LINE 62+2*%A, %B, 64+2*%A, %C
    CALC_B %C
  END_REPEAT
  REPEAT 19
    CALC_A %A+1
    CALC_C 250-110*COS(%A*3.14159265)
    LINE 62+2*%A, %B, 64+2*%A, %C
    CALC_B %C
  END_REPEAT
  REPEAT 23
    CALC_A %A+1
    CALC_C 250-82.5*COS(%A*3.14159265)
    LINE 62+2*%A, %B, 64+2*%A, %C
    CALC_B %C
  END_REPEAT
  REPEAT 208
    CALC_A %A+1
    CALC_C 250-(82.5-71.5*(%A-48)/208)*COS(%A*3.14159265)
    LINE 62+2*%A, %B, 64+2*%A, %C
    CALC_B %C
  END_REPEAT
  SET_COLOURS 0, 4
  LINE 58, 140, 64, 140
  LINE 58, 168, 64, 168
  LINE 570, 239, 586, 239
  MOVE_PEN 12, 134
  PLAIN_TEXT 100 %
  MOVE_PEN 20, 161
  PLAIN_TEXT 75 %
  MOVE_PEN 590, 232
  PLAIN_TEXT 10 %
  MOVE_PEN 164, 150
  PLAIN_TEXT czerń
  MOVE_PEN 536, 206
  PLAIN_TEXT biel
  MOVE_PEN 70, 366
  PLAIN_TEXT 4,7 µs
  MOVE_PEN 118, 380
  PLAIN_TEXT 5,8 µs
  MOVE_PEN 250, 366
  PLAIN_TEXT 52 µs - część czynna linii
  LINE 64, 400, 576, 400
  LINE 64, 396, 64, 404
  LINE 576, 396, 576, 404
  MOVE_PEN 300, 406
  PLAIN_TEXT 64 µs
  END_OF_PAGE

page 15
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Sprawdzanie głowicy~ - kolejność pomiarów
  TEXT
  TEXT Głowica jest zamknięta w ekranie z blachy, a jej obwodów strojonych nie
  TEXT reguluje się bez przyrządów. Najpierw mierzy się napięcia wyprowadzeń:
  TEXT  1. Zasilanie +U i napięcia zakresów: na wejściu wybranego zakresu +U,
  TEXT     na pozostałych potencjał masy.
  TEXT  2. PK2 - stabilizator: około 33 V, stałe przy zmianie programu.
  TEXT  3. PK1 - napięcie strojenia: przy przestrajaniu od początku do końca
  TEXT     zakresu zmienia się płynnie od około 0,5 V do około 28 V, bez skoków.
  TEXT  4. ARW: przy słabym sygnale głowica wzmacnia w pełni; przy silnym
  TEXT     napięcie ARW zmienia się wraz z poziomem sygnału.
  TEXT  5. Heterodyna: ~licznik częstotliwości~ z sondą zbliżoną do głowicy
  TEXT     wskazuje fh = fw + 38 MHz, np. dla R4: 85,25 + 38 = 123,25 MHz.
  TEXT  6. PK3: oscylogram p.cz. jak na poprzedniej stronie - synchronizacja
  TEXT     100 %, wygaszanie około 75 %, biel około 10 %.
  TEXT
  TEXT Dopiero gdy napięcia są dobre, a objaw zostaje, naprawia się samą głowicę
  TEXT (tranzystor w.cz., warikapy, diody przełączające) albo ją wymienia.
  TEXT Współbieżność obwodów ustawia producent rdzeniami cewek; w serwisie nie
  TEXT rusza się ich bez wobulatora, który pokazuje charakterystykę na ekranie.
  END_OF_PAGE

page 16
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Uszkodzenia głowicy~: objaw, blok, pomiar
  MOVE_PEN 24, 34
  TEXT Objaw
  MOVE_PEN 272, 34
  TEXT Blok
  MOVE_PEN 424, 34
  TEXT Co zmierzyć
  MOVE_PEN 24, 54
  TEXT śnieg na wszystkich kanałach,
  TEXT obraz słaby
  MOVE_PEN 24, 88
  TEXT brak obrazu i dźwięku,
  TEXT na ekranie tylko szum
  MOVE_PEN 24, 122
  TEXT brak jednego zakresu
  TEXT (np. nie działa tylko UHF)
  MOVE_PEN 24, 156
  TEXT program odpływa po kilku
  TEXT minutach od włączenia
  MOVE_PEN 24, 190
  TEXT końca zakresu nie da się
  TEXT dostroić (wysokie kanały)
  MOVE_PEN 24, 224
  TEXT obraz przesterowany przy
  TEXT silnym sygnale, przesłuchy
  MOVE_PEN 24, 258
  TEXT odbiornik z pętlą PLL nie
  TEXT utrzymuje kanału
  MOVE_PEN 272, 54
  TEXT wzmacniacz w.cz.,
  TEXT antena, kabel
  MOVE_PEN 272, 88
  TEXT heterodyna
  MOVE_PEN 272, 122
  TEXT przełączanie
  TEXT zakresów
  MOVE_PEN 272, 156
  TEXT napięcie
  TEXT strojenia, ARCz
  MOVE_PEN 272, 190
  TEXT stabilizator,
  TEXT potencjometr
  MOVE_PEN 272, 224
  TEXT ARW głowicy
  MOVE_PEN 272, 258
  TEXT pętla PLL,
  TEXT generator kwarcowy
  MOVE_PEN 424, 54
  TEXT napięcia tranzystora
  TEXT w.cz., sygnał z anteny
  MOVE_PEN 424, 88
  TEXT fh licznikiem,
  TEXT zasilanie +U
  MOVE_PEN 424, 122
  TEXT napięcie zakresu,
  TEXT diody przełączające
  MOVE_PEN 424, 156
  TEXT PK1 i PK2 w czasie,
  TEXT upływ warikapu
  MOVE_PEN 424, 190
  TEXT PK2 (około 33 V),
  TEXT PK1 na końcu zakresu
  MOVE_PEN 424, 224
  TEXT napięcie ARW przy
  TEXT silnym sygnale
  MOVE_PEN 424, 258
  TEXT PK1: czy napięcie jest
  TEXT stałe, czy się waha
  SET_COLOURS 8, 0
  LINE 24, 50, 632, 50
  LINE 268, 34, 268, 286
  LINE 420, 34, 420, 286
  CALC_A 1
  REPEAT 6
    LINE 24, 51+%A*34, 632, 51+%A*34
    CALC_A %A+1
  END_REPEAT
  SET_COLOURS 0, 4
  MOVE_PEN 24, 304
  TEXT Zasada: najpierw napięcia na wyprowadzeniach głowicy (zasilanie, zakresy,
  TEXT UT, ARW), potem heterodyna i oscylogram p.cz., na końcu sama głowica.
  TEXT Przykład: brak tylko zakresu III przy dobrych I-II i UHF - mierzy się
  TEXT napięcie U III; gdy jest, a zakres nie działa, winna jest dioda
  TEXT przełączająca albo cewka L1.
  END_OF_PAGE

page 17
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Zapamiętaj~
  TEXT
  TEXT  1. Głowica wybiera kanał, wzmacnia go z małym szumem i przemienia na p.cz.
  TEXT  2. Zakresy OIRT: I 48,5-66, II 76-100, III 174-230, IV/V 470-862 MHz;
  TEXT     kanały R1-R12 (VHF) i 21-69 (UHF); radiofonia UKF leży między I i II.
  TEXT  3. Heterodyna: fh = fw + 38 MHz. P.cz.: wizja 38 MHz, fonia 31,5 MHz,
  TEXT     widmo odwrócone. Kanał lustrzany (fw + 76 MHz) tłumi filtr pasmowy.
  TEXT  4. O szumach decyduje wzmacniacz w.cz.; jego wzmocnienie zmienia ARW.
  TEXT  5. Warikapy stroi napięcie około 0,5-28 V ze stabilizatora około 33 V;
  TEXT     f = 1 / (2π · √(L · C)): k razy wyższa f wymaga k² razy mniejszej C.
  TEXT  6. Zakresy przełącza napięcie stałe przez diody przełączające.
  TEXT  7. Napięcie strojenia daje potencjometr programu (potrzebna ARCz) albo
  TEXT     pętla PLL: fh = N · fr, heterodyna stała jak kwarc.
  TEXT  8. Pomiary: +U i napięcia zakresów, PK2, PK1, ARW, fh licznikiem, PK3.
  TEXT
  TEXT Głowica oddaje sygnał p.cz. do wzmacniacza p.cz. - następny temat.
  END_OF_PAGE
