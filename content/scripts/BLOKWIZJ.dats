# BLOK WIZJI: the video detector and the video amplifier, in four sections:
# the detector, the amplifier and its output stage, the controls and protections,
# measurements and faults.
# style: strict

section 1
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Blok wizji~: od nośnej p.cz. do katody kineskopu
  TEXT Wzmacniacz p.cz. oddaje nośną 38 MHz zmodulowaną amplitudowo. Kineskop
  TEXT potrzebuje czegoś innego: napięcia na katodzie, które zmienia się
  TEXT o około 100 V między czernią a bielą, od składowej stałej aż do 6 MHz.
  TEXT Najpierw ~detektor wizji~ odzyskuje ~sygnał wizji~, potem blok go wzmacnia
  TEXT i oddaje po drodze fonię, impulsy i napięcie dla ARW.
  MOVE_PEN 0, 0
  PICTURE WIZBLOK.CGV
  SET_VARIABLE 2=2
  SET_VARIABLE 5=7
  SET_VARIABLE 10=10
  SET_VARIABLE 11=11
  MOVE_PEN 20, 126
  PLAIN_TEXT P.CZ.
  MOVE_PEN 20, 140
  PLAIN_TEXT 38 MHz
  MOVE_PEN 124, 126
  PLAIN_TEXT DETEKTOR
  MOVE_PEN 124, 140
  PLAIN_TEXT WIZJI
  MOVE_PEN 236, 126
  PLAIN_TEXT PUŁAPKA
  MOVE_PEN 236, 140
  PLAIN_TEXT 6,5 MHz
  MOVE_PEN 346, 126
  PLAIN_TEXT WZMACNIACZ
  MOVE_PEN 346, 140
  PLAIN_TEXT WSTĘPNY
  MOVE_PEN 464, 126
  PLAIN_TEXT STOPIEŃ
  MOVE_PEN 464, 140
  PLAIN_TEXT KOŃCOWY
  MOVE_PEN 556, 184
  PLAIN_TEXT kineskop
  MOVE_PEN 40, 253
  PLAIN_TEXT ARW
  MOVE_PEN 124, 246
  PLAIN_TEXT FILTR
  MOVE_PEN 124, 260
  PLAIN_TEXT 6,5 MHz
  MOVE_PEN 236, 246
  PLAIN_TEXT SEPARATOR
  MOVE_PEN 236, 260
  PLAIN_TEXT IMPULSÓW
  MOVE_PEN 342, 253
  PLAIN_TEXT KLAMROWANIE
  MOVE_PEN 452, 246
  PLAIN_TEXT OGRANICZNIK
  MOVE_PEN 452, 260
  PLAIN_TEXT PRĄDU
  MOVE_PEN 116, 286
  PLAIN_TEXT do fonii
  MOVE_PEN 228, 286
  PLAIN_TEXT do odchylania
  MOVE_PEN 340, 286
  PLAIN_TEXT impuls linii
  MOVE_PEN 456, 286
  PLAIN_TEXT z obwodu WN
  MOVE_PEN 24, 318
  TEXT Sygnał z detektora idzie trzema drogami: przez pułapkę 6,5 MHz do
  TEXT wzmacniacza, przez filtr 6,5 MHz do toru fonii i do separatora
  TEXT synchronizacji. Wzmacniacz wstępny ma regulację kontrastu i jasności,
  TEXT stopień końcowy daje pełne napięcie katody.
  TEXT Prawy przycisk na bloku - opis. Lewy przycisk na detektorze, stopniu
  TEXT końcowym, klamrowaniu lub ograniczniku prowadzi do strony o nim.
  END_OF_PAGE

page 2
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Detektor diodowy~ - detektor obwiedni
  TEXT Dioda przewodzi tylko w szczytach nośnej i ładuje kondensator C do ich
  TEXT wartości; rezystor R rozładowuje go dość szybko, by napięcie na C
  TEXT nadążało za obwiednią. Dławik L zatrzymuje resztki nośnej.
  TEXT Przy ~modulacji negatywnej~ najwyższe szczyty to impulsy synchronizacji.
  MOVE_PEN 0, 0
  PICTURE WIZDET.CGV
  MOVE_PEN 4, 153
  PLAIN_TEXT 38 MHz
  MOVE_PEN 94, 102
  PLAIN_TEXT D
  MOVE_PEN 154, 158
  PLAIN_TEXT C
  MOVE_PEN 194, 158
  PLAIN_TEXT R
  MOVE_PEN 228, 102
  PLAIN_TEXT L
  MOVE_PEN 284, 163
  PLAIN_TEXT wyjście
  MOVE_PEN 60, 230
  PLAIN_TEXT nie w skali
  # the IF carrier of one line: sync 100 %, black 75 %, a ramp down to white 10 %;
  # the red line is the envelope the reversed diode follows (its negative peaks)
  SET_COLOURS 1, 0
  CALC_A 0
  REPEAT 10
    LINE 400+%A*3, 110, 400+%A*3, 230
    CALC_A %A+1
  END_REPEAT
  REPEAT 10
    LINE 400+%A*3, 125, 400+%A*3, 215
    CALC_A %A+1
  END_REPEAT
  CALC_B 0
  REPEAT 53
    CALC_C 60*(0.75-0.65*%B/52)
    LINE 400+%A*3, 170-%C, 400+%A*3, 170+%C
    CALC_A %A+1
    CALC_B %B+1
  END_REPEAT
  SET_COLOURS 4, 0
  LINE 400, 230, 430, 230
  LINE 430, 230, 430, 215
  LINE 430, 215, 460, 215
  LINE 460, 215, 616, 176
  SET_COLOURS 0, 4
  MOVE_PEN 390, 94
  PLAIN_TEXT 100 %
  MOVE_PEN 436, 108
  PLAIN_TEXT 75 %
  MOVE_PEN 584, 146
  PLAIN_TEXT 10 %
  MOVE_PEN 398, 238
  PLAIN_TEXT impuls
  MOVE_PEN 454, 238
  PLAIN_TEXT czerń
  MOVE_PEN 584, 238
  PLAIN_TEXT biel
  MOVE_PEN 24, 262
  TEXT Przykład: gdy szczyty impulsów dają na C -1 V, czerń daje -0,75 V,
  TEXT a biel -0,1 V. Treść obrazu zajmuje 0,65 V, synchronizacja 0,25 V.
  TEXT Kierunek diody ustala znak napięcia: tu wyjście jest ujemne (czerwona
  TEXT linia) i impulsy leżą najniżej, bo tego wymaga stopień końcowy, który
  TEXT sygnał odwraca.
  TEXT Okres nośnej 38 MHz to 26 ns, a najkrótszy szczegół obrazu (pół okresu
  TEXT 6 MHz) trwa 83 ns - zaledwie trzy razy dłużej. Kondensator sam nie
  TEXT oddzieli jednego od drugiego; dlatego za nim stoi dławik L.
  TEXT Prawy przycisk na elemencie detektora - jego opis.
  END_OF_PAGE

page 3
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Detektor synchroniczny~ i co wychodzi z detektora
  TEXT Dioda wiernie śledzi obwiednię tylko przy dużym sygnale. W bieli nośna
  TEXT ma zaledwie 10 % amplitudy i dioda spłaszcza jasne szarości. Układy
  TEXT scalone p.cz. lat 90. mają więc detektor synchroniczny: ogranicznik
  TEXT obcina modulację, obwód LC 38 MHz oczyszcza odtworzoną nośną, a mnożnik
  TEXT mnoży ją przez sygnał p.cz. Iloczyn to sygnał wizji.
  RECTANGLE 40, 120, 140, 160
  RECTANGLE 200, 190, 320, 230
  RECTANGLE 380, 190, 480, 230
  RECTANGLE 380, 120, 480, 160
  LINE 140, 140, 380, 140
  LINE 170, 140, 170, 210
  LINE 170, 210, 200, 210
  LINE 320, 210, 380, 210
  LINE 430, 190, 430, 160
  LINE 480, 140, 540, 140
  CIRCLE 170, 140, 2
  # arrowheads: into the multiplier, the limiter, the LC circuit, up into the multiplier, out
  LINE 374, 136, 380, 140
  LINE 374, 144, 380, 140
  LINE 194, 206, 200, 210
  LINE 194, 214, 200, 210
  LINE 374, 206, 380, 210
  LINE 374, 214, 380, 210
  LINE 426, 166, 430, 160
  LINE 434, 166, 430, 160
  LINE 534, 136, 540, 140
  LINE 534, 144, 540, 140
  MOVE_PEN 48, 126
  PLAIN_TEXT p.cz.
  MOVE_PEN 48, 140
  PLAIN_TEXT 38 MHz
  MOVE_PEN 208, 203
  PLAIN_TEXT ogranicznik
  MOVE_PEN 388, 196
  PLAIN_TEXT obwód LC
  MOVE_PEN 388, 210
  PLAIN_TEXT 38 MHz
  MOVE_PEN 388, 133
  PLAIN_TEXT mnożnik
  MOVE_PEN 496, 120
  PLAIN_TEXT PK1
  MOVE_PEN 496, 146
  PLAIN_TEXT wizja
  MOVE_PEN 24, 250
  TEXT Na wyjściu detektora (punkt PK1) są:
  TEXT   - sygnał wizji od składowej stałej do 6 MHz,
  TEXT   - ~fonia różnicowa~ 6,5 MHz, różnica nośnych 38 i 31,5 MHz,
  TEXT   - w odbiorniku kolorowym podnośna koloru (PAL: 4,43 MHz),
  TEXT   - resztki nośnej 38 MHz i jej harmonicznej 76 MHz.
  TEXT Dioda miesza też nośną fonii (31,5 MHz) z podnośną PAL (33,57 MHz):
  TEXT powstaje 33,57 - 31,5 = 2,07 MHz, drobna siatka na barwnych polach.
  TEXT Detektor synchroniczny mnoży sygnał tylko przez nośną wizji, więc
  TEXT takich produktów daje znacznie mniej.
  END_OF_PAGE

section 4
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Sygnał wizji~ na wejściu wzmacniacza
  TEXT Linia trwa 64 µs. ~Impuls linii~ (4,7 µs) leży poniżej czerni;
  TEXT na tylnym progu (5,8 µs) nadajnik trzyma poziom czerni - to odniesienie
  TEXT dla klamrowania. Treść obrazu trwa 52 µs, całe wygaszanie linii 12 µs.
  TEXT W normie sygnał ma 1 V międzyszczytowo na obciążeniu 75 Ω:
  TEXT 0,3 V synchronizacja i 0,7 V treść obrazu, od czerni do bieli.
  TEXT
  TEXT Tak wygląda sygnał w punkcie PK1 wzmacniacza: synchronizacja w dół,
  TEXT biel w górę. Na katodzie kineskopu będzie odwrócony. W sygnale PAL
  TEXT na tylnym progu leży jeszcze ~burst~ - 10 okresów podnośnej; SECAM
  TEXT nadaje tam zamiast niego same podnośne koloru.
  TEXT
  TEXT Prawy przycisk na części linii - jej opis.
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
  MOVE_PEN 556, 300
  PLAIN_TEXT biel
  MOVE_PEN 196, 386
  PLAIN_TEXT czerń
  END_OF_PAGE

page 5
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Wzmocnienie~ i odwrócenie sygnału
  TEXT Treść obrazu to 0,7 V, a katoda potrzebuje około 100 V od czerni do
  TEXT bieli. Wzmocnienie bloku musi więc wynosić
  TEXT            K = 100 V / 0,7 V ≈ 140,   czyli około 43 dB.
  TEXT Daje je głównie stopień końcowy w układzie wspólnego emitera. Taki
  TEXT stopień odwraca sygnał: gdy na bazie napięcie rośnie, na kolektorze
  TEXT spada. Kineskop świeci tym jaśniej, im niższe jest napięcie katody
  TEXT względem siatki g1 - biel musi więc być na katodzie najniżej, a impulsy
  TEXT synchronizacji najwyżej, dalej niż czerń, czyli poza ~zatkaniem~.
  # input (small, white up) and output (large, white down), 1 us = 2 px; not to scale
  SET_COLOURS 8, 0
  LINE 24, 270, 290, 270
  LINE 344, 190, 616, 190
  CALC_A 32
  REPEAT 2
    SET_COLOURS 1, 0
    LINE %A, 270, %A, 280
    LINE %A, 280, %A+9, 280
    LINE %A+9, 280, %A+9, 270
    LINE %A+21, 270, %A+21, 245
    LINE %A+21, 245, %A+125, 270
    SET_COLOURS 4, 0
    LINE %A+320, 190, %A+320, 170
    LINE %A+320, 170, %A+329, 170
    LINE %A+329, 170, %A+329, 190
    LINE %A+341, 190, %A+341, 290
    LINE %A+341, 290, %A+445, 190
    CALC_A %A+128
  END_REPEAT
  SET_COLOURS 0, 4
  MOVE_PEN 32, 222
  PLAIN_TEXT baza: 0,7 V
  MOVE_PEN 100, 290
  PLAIN_TEXT synchronizacja w dół
  MOVE_PEN 352, 150
  PLAIN_TEXT katoda: synchronizacja w górę
  MOVE_PEN 296, 184
  PLAIN_TEXT czerń
  MOVE_PEN 400, 298
  PLAIN_TEXT biel najniżej, około 100 V
  MOVE_PEN 32, 312
  PLAIN_TEXT (nie w skali)
  MOVE_PEN 24, 380
  TEXT Wzmacniacz nie może zgubić składowej stałej: poziom czerni musi na
  TEXT katodzie stać w miejscu, jakakolwiek jest treść obrazu (klamrowanie).
  END_OF_PAGE

page 6
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Pasmo wzmacniacza~ i ~cewka korekcyjna~
  TEXT Jeden okres 6 MHz rysuje w linii parę punktów: ciemny i jasny. W 52 µs
  TEXT mieści się 2 · 6 MHz · 52 µs = 624 punkty (przy 5 MHz: 520). Pasmo
  TEXT wzmacniacza decyduje więc o ostrości obrazu w poziomie.
  TEXT Rezystor obciążenia R i pojemność katody, montażu i tranzystora C
  TEXT tworzą filtr dolnoprzepustowy o granicy f = 1 / (2π R C). Aby f sięgało
  TEXT 6 MHz, stała czasowa RC nie może przekroczyć 1 / (2π · 6 MHz) ≈ 26,5 ns.
  TEXT Cewka korekcyjna, szeregowo z R, podnosi wzmocnienie tam, gdzie
  TEXT pojemność je obniża (czerwona krzywa). Za silna korekcja - jasne obwódki.
  TEXT Przykład: C = 10 pF pozwala na R ≤ 26,5 ns / 10 pF = 2,65 kΩ.
  # gain against frequency, 0..6 MHz over x 60..600 (90 px a MHz); not to scale in height
  SET_COLOURS 0, 4
  LINE 60, 380, 600, 380
  LINE 60, 380, 60, 160
  CALC_A 0
  CALC_B 215
  REPEAT 60
    CALC_A %A+1
    CALC_C 380-165/SQRT(1+SQR(%A/20))
    LINE 60+(%A-1)*9, %B, 60+%A*9, %C
    CALC_B %C
  END_REPEAT
  SET_COLOURS 4, 0
  CALC_A 0
  CALC_B 215
  REPEAT 60
    CALC_A %A+1
    CALC_C 380-165*(1+0.6*SQR(%A/35))/SQRT(1+SQR(SQR(%A/35)))
    LINE 60+(%A-1)*9, %B, 60+%A*9, %C
    CALC_B %C
  END_REPEAT
  SET_COLOURS 8, 0
  CALC_A 1
  REPEAT 6
    LINE 60+%A*90, 380, 60+%A*90, 385
    CALC_A %A+1
  END_REPEAT
  SET_COLOURS 0, 4
  LINE 60, 215, 600, 215
  MOVE_PEN 56, 388
  PLAIN_TEXT 0
  MOVE_PEN 142, 388
  PLAIN_TEXT 1
  MOVE_PEN 322, 388
  PLAIN_TEXT 3
  MOVE_PEN 502, 388
  PLAIN_TEXT 5
  MOVE_PEN 570, 388
  PLAIN_TEXT 6 MHz
  MOVE_PEN 68, 154
  PLAIN_TEXT K
  MOVE_PEN 300, 262
  PLAIN_TEXT bez korekcji
  MOVE_PEN 240, 160
  PLAIN_TEXT z cewką korekcyjną
  MOVE_PEN 80, 406
  PLAIN_TEXT wzmocnienie względne (wysokość nie w skali)
  END_OF_PAGE

page 7
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Stopień końcowy wizji~ - typowy układ odbiornika z lat 90.
  TEXT Tranzystor wysokonapięciowy pracuje w układzie wspólnego emitera.
  TEXT Zasilanie +U (ponad 100 V) daje zasilacz albo uzwojenie transformatora
  TEXT linii. Punkty kontrolne: PK1 wejście, PK2 baza, PK3 katoda.
  MOVE_PEN 0, 0
  PICTURE WIZSTOP.CGV
  SET_VARIABLE 1=8
  SET_VARIABLE 4=8
  SET_VARIABLE 8=8
  SET_VARIABLE 3=9
  SET_VARIABLE 11=9
  SET_VARIABLE 6=6
  MOVE_PEN 250, 82
  PLAIN_TEXT +U
  MOVE_PEN 12, 226
  PLAIN_TEXT PK1
  MOVE_PEN 174, 220
  PLAIN_TEXT PK2
  MOVE_PEN 318, 170
  PLAIN_TEXT PK3
  MOVE_PEN 84, 292
  PLAIN_TEXT 6,5 MHz
  MOVE_PEN 96, 206
  PLAIN_TEXT kontrast
  MOVE_PEN 244, 118
  PLAIN_TEXT R
  MOVE_PEN 244, 168
  PLAIN_TEXT L
  MOVE_PEN 252, 242
  PLAIN_TEXT T
  MOVE_PEN 520, 160
  PLAIN_TEXT kineskop
  MOVE_PEN 448, 172
  PLAIN_TEXT K
  MOVE_PEN 476, 172
  PLAIN_TEXT g1
  MOVE_PEN 508, 294
  PLAIN_TEXT jasność
  MOVE_PEN 440, 350
  PLAIN_TEXT nie w skali
  MOVE_PEN 24, 368
  TEXT Prawy przycisk na elemencie - opis. Lewy przycisk na PK1, PK2 lub PK3
  TEXT pokazuje oscylogramy, na kontraście lub jasności - ich omówienie,
  TEXT na cewce korekcyjnej - stronę o paśmie wzmacniacza.
  END_OF_PAGE

page 8
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Oscylogramy~ w punktach kontrolnych (dwie linie, 128 µs)
  TEXT Oscyloskop synchronizowany częstotliwością linii. Treść obrazu: równe
  TEXT przejście od bieli do czerni w każdej linii.
  # three traces, 3.5 px a microsecond: sync 16 px, back porch 20 px, picture 182 px, front porch 6 px
  SET_COLOURS 0, 4
  LINE 150, 72, 374, 72
  LINE 150, 68, 150, 76
  LINE 374, 68, 374, 76
  MOVE_PEN 244, 56
  PLAIN_TEXT 64 µs
  # PK1: black at y 130, sync at 150, white at 80, with the 6.5 MHz ripple on the picture
  SET_COLOURS 1, 0
  CALC_A 150
  REPEAT 2
    LINE %A, 130, %A, 150
    LINE %A, 150, %A+16, 150
    LINE %A+16, 150, %A+16, 130
    LINE %A+16, 130, %A+36, 130
    LINE %A+36, 130, %A+36, 80
    LINE %A+218, 130, %A+224, 130
    CALC_A %A+224
  END_REPEAT
  CALC_B 0
  REPEAT 46
    CALC_C 80+50*%B*4/182
    LINE 186+%B*4, %C-3, 188+%B*4, %C+3
    LINE 188+%B*4, %C+3, 190+%B*4, %C-3
    LINE 410+%B*4, %C-3, 412+%B*4, %C+3
    LINE 412+%B*4, %C+3, 414+%B*4, %C-3
    CALC_B %B+1
  END_REPEAT
  # PK2: the same without the ripple, black at y 230
  CALC_A 150
  REPEAT 2
    LINE %A, 230, %A, 250
    LINE %A, 250, %A+16, 250
    LINE %A+16, 250, %A+16, 230
    LINE %A+16, 230, %A+36, 230
    LINE %A+36, 230, %A+36, 180
    LINE %A+36, 180, %A+218, 230
    LINE %A+218, 230, %A+224, 230
    CALC_A %A+224
  END_REPEAT
  # PK3: the cathode, inverted and large: black at y 300, sync up at 280, white down at 360
  SET_COLOURS 4, 0
  CALC_A 150
  REPEAT 2
    LINE %A, 300, %A, 280
    LINE %A, 280, %A+16, 280
    LINE %A+16, 280, %A+16, 300
    LINE %A+16, 300, %A+36, 300
    LINE %A+36, 300, %A+36, 360
    LINE %A+36, 360, %A+218, 300
    LINE %A+218, 300, %A+224, 300
    CALC_A %A+224
  END_REPEAT
  SET_COLOURS 0, 4
  MOVE_PEN 24, 86
  TEXT PK1 wejście
  TEXT typowo 1 V
  TEXT z fonią 6,5 MHz
  MOVE_PEN 24, 186
  TEXT PK2 baza
  TEXT bez 6,5 MHz
  MOVE_PEN 24, 286
  TEXT PK3 katoda
  TEXT około 100 V
  TEXT odwrócony
  MOVE_PEN 24, 378
  TEXT Kontrast zmienia wielkość przebiegu w PK3, jasność - jego położenie.
  TEXT Drobna fala 6,5 MHz w PK1 znika za pułapką (PK2): pułapka jest dobrze
  TEXT dostrojona, gdy w PK2 i PK3 nie ma po niej śladu. (Nie w skali.)
  END_OF_PAGE

section 9
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Kontrast~ i ~jasność~
  TEXT Kontrast zmienia wzmocnienie, czyli amplitudę sygnału wizji; jasność
  TEXT przesuwa cały sygnał względem ~napięcia zatkania~ kineskopu. Czarna
  TEXT linia: sygnał wyjściowy; czerwona: ten sam przy mniejszym kontraście;
  TEXT niebieska: przy większej jasności (w górę - jaśniej, nie w skali).
  LINE 40, 330, 620, 330
  CALC_A 0
  CALC_B 250
  REPEAT 70
    CALC_A %A+1
    CALC_C 250-70*SIN(%A/5)
    SET_COLOURS 0, 4
    LINE 32+%A*8, %B, 40+%A*8, %C
    CALC_B %C
  END_REPEAT
  CALC_A 0
  CALC_B 285
  REPEAT 70
    CALC_A %A+1
    CALC_C 285-35*SIN(%A/5)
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
  PLAIN_TEXT napięcie zatkania (czerń)
  MOVE_PEN 24, 360
  TEXT Przykład: kontrast zmniejszony o połowę daje na katodzie 50 V zamiast
  TEXT 100 V; biel ciemnieje, czerń zostaje czernią. Jasność ustawia się tak,
  TEXT by czerń wypadała tuż przy zatkaniu: za duża - czerń szarzeje, za mała -
  TEXT ciemne szczegóły znikają. Ogranicznik prądu działa na obie regulacje.
  END_OF_PAGE

page 10
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Klamrowanie~ - odtwarzanie poziomu czerni
  TEXT Kondensator sprzęgający Cs przenosi tylko zmiany sygnału: średnie
  TEXT napięcie za nim jest stałe, więc czerń wędruje z treścią obrazu. Układ
  TEXT klamrujący w każdym tylnym progu linii łączy na chwilę punkt X
  TEXT z napięciem odniesienia; Cs ładuje się tak, że czerń leży zawsze na nim.
  MOVE_PEN 0, 0
  PICTURE WIZKLAMR.CGV
  MOVE_PEN 84, 118
  PLAIN_TEXT Cs
  MOVE_PEN 164, 130
  PLAIN_TEXT X
  MOVE_PEN 176, 196
  PLAIN_TEXT T
  MOVE_PEN 176, 260
  PLAIN_TEXT U odniesienia
  MOVE_PEN 20, 176
  PLAIN_TEXT impuls kluczujący
  MOVE_PEN 290, 176
  PLAIN_TEXT wtórnik
  MOVE_PEN 20, 280
  PLAIN_TEXT nie w skali
  # a dark line and a bright line, 2 px a microsecond, white 40 px above black, sync 17 px below
  # without the clamp (the mean fixed at y 150): the black of the bright line lies 26 px lower
  SET_COLOURS 8, 0
  LINE 360, 150, 616, 150
  SET_COLOURS 1, 0
  CALC_A 360
  CALC_B 152
  CALC_C 152
  CALC_D 112
  REPEAT 2
    LINE %A, %B, %A, %B+17
    LINE %A, %B+17, %A+10, %B+17
    LINE %A+10, %B+17, %A+10, %B
    LINE %A+10, %B, %A+24, %B
    LINE %A+24, %B, %A+24, %C
    LINE %A+24, %C, %A+71, %C
    LINE %A+71, %C, %A+71, %D
    LINE %A+71, %D, %A+81, %D
    LINE %A+81, %D, %A+81, %C
    LINE %A+81, %C, %A+128, %C
    LINE %A+128, %C, %A+128, %B+26
    CALC_A %A+128
    CALC_B %B+26
    CALC_C %B-40
    CALC_D %B
  END_REPEAT
  # with the clamp: both blacks at y 290
  CALC_A 360
  CALC_B 290
  CALC_C 290
  CALC_D 250
  REPEAT 2
    LINE %A, %B, %A, %B+17
    LINE %A, %B+17, %A+10, %B+17
    LINE %A+10, %B+17, %A+10, %B
    LINE %A+10, %B, %A+24, %B
    LINE %A+24, %B, %A+24, %C
    LINE %A+24, %C, %A+71, %C
    LINE %A+71, %C, %A+71, %D
    LINE %A+71, %D, %A+81, %D
    LINE %A+81, %D, %A+81, %C
    LINE %A+81, %C, %A+128, %C
    CALC_A %A+128
    CALC_C %B-40
    CALC_D %B
  END_REPEAT
  SET_COLOURS 0, 4
  MOVE_PEN 360, 90
  PLAIN_TEXT bez klamrowania:
  MOVE_PEN 360, 216
  PLAIN_TEXT z klamrowaniem:
  MOVE_PEN 372, 316
  PLAIN_TEXT ciemna
  MOVE_PEN 500, 316
  PLAIN_TEXT jasna
  MOVE_PEN 24, 336
  TEXT Przykład: linia z 10 % bieli i linia z 90 % bieli. Za Cs średnia jest
  TEXT ta sama, więc czerń jasnej linii leży niżej o 0,7 V · 0,8 · 52/64 ≈ 0,45 V.
  TEXT Po wzmocnieniu 140 razy to ponad 60 V na katodzie: ciemna scena
  TEXT szarzeje, a jasna ciemnieje. Klucz T przewodzi tylko w tylnym progu
  TEXT (5,8 µs), bo tam nadajnik zawsze wysyła czerń; impuls kluczujący daje
  TEXT separator albo stopień linii. Napięcie odniesienia ustala jasność.
  END_OF_PAGE

page 11
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Ogranicznik prądu strumienia~
  TEXT Prąd strumienia wraca do transformatora linii przez uzwojenie WN. Jego
  TEXT zimny koniec zasila się z +U przez rezystor pomiarowy: im większy prąd,
  TEXT tym niższe napięcie w punkcie M. Kondensator uśrednia je z wielu linii.
  TEXT Gdy napięcie spadnie poniżej progu, dioda przewodzi i obniża napięcie
  TEXT regulacji kontrastu i jasności.
  MOVE_PEN 0, 0
  PICTURE WIZOGR.CGV
  MOVE_PEN 20, 120
  PLAIN_TEXT z linii
  MOVE_PEN 196, 106
  PLAIN_TEXT do anody (WN)
  MOVE_PEN 190, 182
  PLAIN_TEXT +U
  MOVE_PEN 192, 228
  PLAIN_TEXT R
  MOVE_PEN 186, 254
  PLAIN_TEXT M
  MOVE_PEN 200, 292
  PLAIN_TEXT C
  MOVE_PEN 250, 246
  PLAIN_TEXT do kontrastu
  MOVE_PEN 40, 318
  PLAIN_TEXT nie w skali
  # beam current against the scene's brightness: without the limiter a straight line,
  # with it flat above the threshold (x = 100 of 200)
  LINE 360, 300, 616, 300
  LINE 360, 300, 360, 110
  SET_COLOURS 8, 0
  CALC_A 0
  REPEAT 20
    LINE 360+%A*10, 300-%A*0.9*10, 365+%A*10, 300-(%A*10+5)*0.9
    CALC_A %A+1
  END_REPEAT
  SET_COLOURS 4, 0
  CALC_A 0
  CALC_B 300
  REPEAT 50
    CALC_A %A+1
    CALC_C 300-0.9*((%A*5+125-ABS(%A*5-125))/2+0.1*(%A*5-125+ABS(%A*5-125))/2)
    LINE 360+(%A-1)*5, %B, 360+%A*5, %C
    CALC_B %C
  END_REPEAT
  SET_COLOURS 0, 4
  MOVE_PEN 368, 112
  PLAIN_TEXT prąd strumienia
  MOVE_PEN 496, 306
  PLAIN_TEXT jasność sceny
  MOVE_PEN 496, 96
  PLAIN_TEXT bez ogranicznika
  MOVE_PEN 500, 204
  PLAIN_TEXT z ogranicznikiem
  MOVE_PEN 24, 336
  TEXT Po co? Duży prąd przeciąża transformator linii i powielacz napięcia,
  TEXT ~wysokie napięcie~ spada, a obraz puchnie i traci ostrość; cierpi też
  TEXT luminofor. Ogranicznik pozwala na jasny obraz, ale nie na przeciążenie.
  TEXT Przykład: scena dwa razy jaśniejsza to dwa razy większy prąd i dwa razy
  TEXT większy spadek na R - dopóki nie zadziała próg; dalej prąd rośnie już
  TEXT tylko nieznacznie. Prawy przycisk na elemencie schematu - jego opis.
  END_OF_PAGE

page 12
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Wygaszanie~ powrotów
  TEXT W czasie powrotu strumień biegnie przez ekran z prawej na lewą i z dołu
  TEXT do góry. Nadajnik wysyła wtedy czerń, ale odbiornik nie może na niej
  TEXT polegać: jasność bywa ustawiona tak, że czerń lekko świeci. Dlatego
  TEXT stopień wizji dostaje ~impuls wygaszający~ z odchylania i podnosi nim
  TEXT katodę wyżej niż czerń - strumień jest wtedy na pewno zatkany.
  TEXT
  TEXT   wygaszanie linii:  12 µs z 64 µs, czyli 12/64 ≈ 19 % czasu linii,
  TEXT   wygaszanie pola:   25 linii · 64 µs = 1,6 ms z 20 ms, czyli 8 %.
  # the cathode during two lines with the blanking pulse added (inverted signal, 2 px a us)
  SET_COLOURS 8, 0
  LINE 120, 250, 520, 250
  SET_COLOURS 4, 0
  CALC_A 120
  REPEAT 3
    LINE %A, 250, %A, 200
    LINE %A, 200, %A+24, 200
    LINE %A+24, 200, %A+24, 250
    LINE %A+24, 250, %A+24, 320
    LINE %A+24, 320, %A+128, 250
    CALC_A %A+128
  END_REPEAT
  SET_COLOURS 0, 4
  MOVE_PEN 120, 180
  PLAIN_TEXT impuls 12 µs
  MOVE_PEN 530, 244
  PLAIN_TEXT czerń
  MOVE_PEN 150, 324
  PLAIN_TEXT biel
  MOVE_PEN 440, 330
  PLAIN_TEXT (katoda, nie w skali)
  MOVE_PEN 24, 350
  TEXT Bez impulsów wygaszających, przy wyższej jasności, na ekranie widać
  TEXT cienkie skośne linie powrotu pola, najwyraźniej w górnej części obrazu.
  TEXT Zwarty tranzystor końcowy też je odsłania: katoda nie może wtedy wzrosnąć
  TEXT i strumień świeci także w czasie powrotów.
  END_OF_PAGE

section 13
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Pomiary i strojenie~ bloku wizji
  TEXT Potrzebne: oscyloskop z sondą dzielącą, woltomierz i sygnał z obrazem
  TEXT kontrolnym. Uwaga: w wielu odbiornikach masa jest połączona z siecią -
  TEXT odbiornik zasilać wtedy tylko przez transformator separujący.
  TEXT
  TEXT 1. Napięcia stałe: +U przed rezystorem obciążenia, napięcie kolektora
  TEXT    T; kolektor równy +U - tranzystor nie przewodzi, bliski 0 V - zwarty.
  TEXT 2. PK1: sygnał wizji typowo około 1 V, synchronizacja w dół. Brak
  TEXT    sygnału - detektor lub p.cz.
  TEXT 3. Pułapka 6,5 MHz: oscyloskop na PK2, rdzeń cewki pułapki stroić do
  TEXT    zaniku fali 6,5 MHz; na ekranie znika ruchoma kratka.
  TEXT 4. PK3: około 100 V przy pełnym kontraście, synchronizacja w górę.
  TEXT    Czerń stoi w miejscu przy zmianie sceny - klamrowanie działa.
  TEXT 5. Jasność: na skali szarości obrazu kontrolnego czerń ma być tuż
  TEXT    zgaszona, a najciemniejszy szary stopień jeszcze widoczny.
  TEXT 6. Pasmo: prążki 0,8 / 1,8 / 2,8 / 3,8 / 4,8 MHz obrazu kontrolnego
  TEXT    mają być wszystkie widoczne, ostre i bez jasnych obwódek.
  TEXT 7. Jasny, biały obraz: jego wielkość i ostrość nie mogą się zmieniać
  TEXT    - inaczej sprawdzić ogranicznik prądu strumienia.
  END_OF_PAGE

page 14
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Uszkodzenia bloku wizji~
  MOVE_PEN 24, 34
  PLAIN_TEXT objaw
  MOVE_PEN 256, 34
  PLAIN_TEXT blok, element
  MOVE_PEN 440, 34
  PLAIN_TEXT co zmierzyć
  SET_COLOURS 4, 0
  LINE 24, 50, 616, 50
  LINE 248, 36, 248, 342
  LINE 432, 36, 432, 342
  # thin grey rules between the rows, 3 px above each row's text
  SET_COLOURS 8, 0
  CALC_A 1
  REPEAT 8
    LINE 24, 53+%A*32, 616, 53+%A*32
    CALC_A %A+1
  END_REPEAT
  SET_COLOURS 0, 4
  MOVE_PEN 24, 56
  TEXT ciemny ekran, dźwięk jest,
  TEXT jasność nie pomaga
  MOVE_PEN 256, 56
  TEXT przerwa tranzystora
  TEXT końcowego
  MOVE_PEN 440, 56
  TEXT kolektor = +U, katoda
  TEXT ponad zatkaniem
  MOVE_PEN 24, 88
  TEXT jasny, biały raster z
  TEXT liniami powrotu, bez obrazu
  MOVE_PEN 256, 88
  TEXT zwarty tranzystor lub
  TEXT brak zasilania +U
  MOVE_PEN 440, 88
  TEXT kolektor bliski 0 V,
  TEXT napięcie +U
  MOVE_PEN 24, 120
  TEXT raster bez obrazu,
  TEXT dźwięk jest
  MOVE_PEN 256, 120
  TEXT wzmacniacz wstępny,
  TEXT sprzężenie
  MOVE_PEN 440, 120
  TEXT oscylogram PK1, PK2
  MOVE_PEN 24, 152
  TEXT raster bez obrazu i bez
  TEXT śniegu, brak dźwięku
  MOVE_PEN 256, 152
  TEXT detektor wizji
  TEXT (lub p.cz.)
  MOVE_PEN 440, 152
  TEXT PK1, obwód LC 38 MHz,
  TEXT sygnał p.cz.
  MOVE_PEN 24, 184
  TEXT ruchoma kratka w rytm
  TEXT dźwięku
  MOVE_PEN 256, 184
  TEXT pułapka 6,5 MHz
  TEXT rozstrojona
  MOVE_PEN 440, 184
  TEXT fala 6,5 MHz w PK2,
  TEXT rdzeń pułapki
  MOVE_PEN 24, 216
  TEXT rozmyte kontury albo
  TEXT jasne obwódki
  MOVE_PEN 256, 216
  TEXT cewka korekcyjna,
  TEXT rezystor obciążenia
  MOVE_PEN 440, 216
  TEXT prążki obrazu
  TEXT kontrolnego
  MOVE_PEN 24, 248
  TEXT ciemne sceny szare,
  TEXT jasne za ciemne
  MOVE_PEN 256, 248
  TEXT klamrowanie
  MOVE_PEN 440, 248
  TEXT impuls kluczujący,
  TEXT czerń w PK3
  MOVE_PEN 24, 280
  TEXT jasny obraz puchnie,
  TEXT traci ostrość
  MOVE_PEN 256, 280
  TEXT ogranicznik prądu
  TEXT strumienia
  MOVE_PEN 440, 280
  TEXT spadek na rezystorze
  TEXT pomiarowym
  MOVE_PEN 24, 312
  TEXT skośne jasne linie
  TEXT powrotu pola
  MOVE_PEN 256, 312
  TEXT wygaszanie
  MOVE_PEN 440, 312
  TEXT impulsy wygaszające
  TEXT na stopniu wizji
  MOVE_PEN 24, 352
  TEXT Uwaga: ciemny ekran przy dobrym dźwięku bywa też skutkiem braku
  TEXT wysokiego napięcia (stopień odchylania poziomego). Jeśli kolektor T
  TEXT ma +U, a WN jest, winny jest blok wizji.
  END_OF_PAGE

page 15
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Zapamiętaj~
  TEXT
  TEXT  1. Detektor wizji odzyskuje obwiednię nośnej 38 MHz; przy modulacji
  TEXT     negatywnej szczyty to impulsy synchronizacji, biel to 10 %.
  TEXT  2. Z detektora wychodzi też fonia różnicowa 6,5 MHz; filtr 6,5 MHz
  TEXT     oddaje ją fonii, pułapka 6,5 MHz usuwa ją z obrazu.
  TEXT  3. Detektor synchroniczny mnoży sygnał przez odtworzoną nośną.
  TEXT  4. Wzmocnienie około 140: z 0,7 V treści obrazu około 100 V na katodzie.
  TEXT  5. Stopień końcowy odwraca sygnał: na katodzie biel najniżej.
  TEXT  6. Pasmo do 6 MHz (624 punkty w linii); RC ≤ 26,5 ns, cewka korekcyjna.
  TEXT  7. Kontrast - amplituda; jasność - położenie czerni wobec zatkania.
  TEXT  8. Klamrowanie w tylnym progu trzyma czerń w miejscu.
  TEXT  9. Ogranicznik prądu strumienia chroni transformator linii i WN.
  TEXT 10. Impulsy wygaszające zatykają strumień na czas powrotów.
  TEXT 11. Przerwa tranzystora końcowego - ciemny ekran; zwarcie lub brak
  TEXT     zasilania - jasny, biały raster z liniami powrotu.
  END_OF_PAGE
