# PARAMETRY TV: the parameters of the D/K television standard, in four sections:
# scanning and timing, the video signal and its levels, the RF channel and the channel
# plan with the receiver's IFs, then calculations, comparisons and the receiver.
# style: strict

section 1
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 10
  TEXT ~Parametry telewizji~ - liczby, które muszą się zgadzać
  TEXT
  TEXT Nadajnik i odbiornik pracują według tej samej ~normy telewizyjnej~: tak
  TEXT samo dzielą obraz na linie, tak samo szybko je rysują i tak samo
  TEXT rozmieszczają sygnały w kanale. W Polsce nadawano w normie D (zakresy
  TEXT I-III, VHF) i w normie K (zakresy IV i V, UHF). Obie mają te same
  TEXT parametry: 625 linii, 50 półobrazów na sekundę, kanał 8 MHz, fonię FM
  TEXT 6,5 MHz nad nośną wizji, a wizja ma ~modulację negatywną~. Kolor
  TEXT nadawano w systemie SECAM, od połowy lat 90. w systemie PAL.
  SET_COLOURS 1, 4
  RECTANGLE 200, 150, 440, 330
  CALC_A 0
  REPEAT 12
    LINE 204, 156+%A*14, 436, 162+%A*14
    CALC_A %A+1
  END_REPEAT
  SET_COLOURS 0, 4
  MOVE_PEN 304, 334
  PLAIN_TEXT 4 części
  MOVE_PEN 448, 236
  PLAIN_TEXT 3 części
  MOVE_PEN 24, 350
  TEXT Obraz ma proporcje 4:3 (szerokość do wysokości) i jest rysowany
  TEXT liniami z lewej na prawo, od góry do dołu (rysunek nie w skali:
  TEXT 12 linii zamiast 625). Od tych liczb zależą wszystkie bloki
  TEXT odbiornika - od głowicy po odchylanie.
  END_OF_PAGE

page 2
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 10
  TEXT ~Linie, półobrazy i obrazy~
  TEXT
  TEXT   625 linii w obrazie (575 niesie treść, reszta to wygaszanie pionowe)
  TEXT   2 półobrazy w obrazie, po 312,5 linii (~wybieranie międzyliniowe~)
  TEXT   50 półobrazów na sekundę - okres półobrazu 20 ms
  TEXT   25 obrazów na sekundę
  TEXT   625 · 25 = 15 625 linii na sekundę - ~częstotliwość linii~ 15 625 Hz
  TEXT   okres linii H = 1 / 15 625 Hz = 64 µs
  TEXT
  TEXT Sprawdzenie: półobraz trwa 312,5 · 64 µs = 20 000 µs = 20 ms, czyli
  TEXT 1/50 s - liczby są ze sobą zgodne.
  TEXT
  TEXT Dlaczego półobrazy? Do płynnego ruchu wystarczy 25 obrazów na sekundę,
  TEXT ale przy 25 błyskach na sekundę ekran wyraźnie migocze. Dlatego
  TEXT nadajnik wysyła najpierw linie nieparzyste (półobraz 1), a potem
  TEXT parzyste (półobraz 2). Ekran jest wtedy odświeżany 50 razy na
  TEXT sekundę, a linii na sekundę - więc i pasma sygnału - jest tyle samo,
  TEXT co przy 25 pełnych obrazach. Częstotliwość półobrazów równa
  TEXT częstotliwości sieci (50 Hz) sprawia, że ślad tętnień zasilania nie
  TEXT wędruje szybko po obrazie.
  END_OF_PAGE

page 3
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 10
  TEXT ~Wybieranie międzyliniowe~ - skąd pół linii
  MOVE_PEN 0, 0
  PICTURE PARPRZEP.CGV
  MOVE_PEN 360, 44
  PLAIN_TEXT półobraz 1 - linie ciągłe
  MOVE_PEN 360, 244
  PLAIN_TEXT półobraz 2 - linie przerywane
  MOVE_PEN 360, 256
  PLAIN_TEXT nie w skali: 11 linii zamiast 625
  MOVE_PEN 24, 38
  TEXT Odchylanie pionowe opuszcza
  TEXT plamkę równomiernie przez cały
  TEXT półobraz. Półobraz ma 312,5
  TEXT linii, więc pierwszy kończy
  TEXT się w połowie linii u dołu,
  TEXT a drugi zaczyna w połowie
  TEXT linii u góry. Jego linie
  TEXT wypadają dzięki temu dokładnie
  TEXT między liniami pierwszego.
  TEXT
  TEXT Połówka linii wynika wprost
  TEXT z nieparzystej liczby 625.
  MOVE_PEN 24, 276
  TEXT Jeśli generator pola nie startuje co 312,5 linii (np. gdy impulsy pola
  TEXT źle się rozdzielą), linie obu półobrazów zbiegają się parami: to
  TEXT ~parowanie linii~, widoczne jako gruba struktura linii.
  TEXT Prawy przycisk na rysunku objaśnia jego części.
  END_OF_PAGE

page 4
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 10
  TEXT ~Wygaszanie pionowe~ i impulsy pola (oś czasu w skali: 1 piksel = 1 µs)
  LINE 40, 150, 600, 150
  CALC_A 0
  REPEAT 5
    FILLED_BAR 80+%A*32, 151, 82+%A*32, 180
    FILLED_BAR 240+%A*32, 151, 267+%A*32, 180
    FILLED_BAR 400+%A*32, 151, 402+%A*32, 180
    CALC_A %A+1
  END_REPEAT
  FILLED_BAR 16, 151, 21, 180
  LINE 80, 96, 80, 104
  LINE 80, 100, 240, 100
  LINE 240, 96, 240, 104
  LINE 400, 96, 400, 104
  LINE 240, 100, 400, 100
  LINE 400, 100, 560, 100
  LINE 560, 96, 560, 104
  MOVE_PEN 104, 86
  PLAIN_TEXT 2,5 H = 160 µs
  MOVE_PEN 264, 86
  PLAIN_TEXT 2,5 H = 160 µs
  MOVE_PEN 424, 86
  PLAIN_TEXT 2,5 H = 160 µs
  MOVE_PEN 44, 124
  PLAIN_TEXT poziom wygaszania
  MOVE_PEN 80, 188
  PLAIN_TEXT 5 wyrównawczych
  MOVE_PEN 80, 198
  PLAIN_TEXT po 2,35 µs
  MOVE_PEN 248, 188
  PLAIN_TEXT 5 szerokich
  MOVE_PEN 248, 198
  PLAIN_TEXT po 27,3 µs
  MOVE_PEN 400, 188
  PLAIN_TEXT 5 wyrównawczych
  MOVE_PEN 400, 198
  PLAIN_TEXT po 2,35 µs
  MOVE_PEN 8, 188
  PLAIN_TEXT linia
  MOVE_PEN 24, 216
  TEXT Po ostatniej linii półobrazu nadajnik wygasza ~25 linii~ (wraz z jednym
  TEXT wygaszaniem linii): 25 · 64 µs = 1 600 µs ≈ 1,6 ms. W tym czasie
  TEXT plamka wraca do góry, a sygnał niesie impulsy pola:
  TEXT 5 ~impulsów wyrównawczych~, 5 ~impulsów szerokich~ (przerwy 4,7 µs)
  TEXT i znów 5 wyrównawczych, co pół linii (32 µs); grupa trwa 2,5 H.
  TEXT Cała sekwencja: 3 · 2,5 H = 7,5 H = 480 µs.
  TEXT
  TEXT ~Linie czynne~: 625 - 2 · 25 = 575 w obrazie, po 287,5 w półobrazie.
  TEXT Półobraz 1 niesie treść od drugiej połowy linii 23 do linii 310,
  TEXT półobraz 2 od linii 336 do pierwszej połowy linii 623. Czas treści
  TEXT w półobrazie: 287,5 · 64 µs = 18,4 ms z 20 ms.
  END_OF_PAGE

section 5
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 10
  TEXT ~Sygnał wizji~ jednej linii (w skali: 8 pikseli = 1 µs, 150 pikseli = 1 V)
  LINE 52, 90, 52, 266
  LINE 52, 266, 636, 266
  CALC_A 0
  REPEAT 17
    LINE 64+%A*32, 266, 64+%A*32, 270
    CALC_A %A+1
  END_REPEAT
  MOVE_PEN 4, 96
  PLAIN_TEXT 1 V
  MOVE_PEN 4, 201
  PLAIN_TEXT 0,3 V
  MOVE_PEN 4, 246
  PLAIN_TEXT 0 V
  LINE 48, 100, 52, 100
  LINE 48, 205, 52, 205
  LINE 48, 250, 52, 250
  SET_COLOURS 1, 4
  LINE 64, 205, 76, 205
  LINE 76, 205, 76, 250
  LINE 76, 250, 114, 250
  LINE 114, 250, 114, 205
  LINE 114, 205, 160, 205
  LINE 160, 205, 160, 100
  LINE 160, 100, 212, 100
  CALC_A 1
  REPEAT 7
    LINE 160+52*%A, 85+15*%A, 160+52*%A, 100+15*%A
    LINE 160+52*%A, 100+15*%A, 212+52*%A, 100+15*%A
    CALC_A %A+1
  END_REPEAT
  LINE 576, 205, 588, 205
  LINE 588, 205, 588, 250
  LINE 588, 250, 626, 250
  LINE 626, 250, 626, 205
  LINE 626, 205, 636, 205
  SET_COLOURS 0, 4
  LINE 64, 60, 64, 80
  LINE 576, 60, 576, 80
  LINE 64, 70, 576, 70
  LINE 160, 74, 160, 86
  LINE 64, 80, 160, 80
  LINE 160, 80, 576, 80
  MOVE_PEN 296, 58
  PLAIN_TEXT H = 64 µs
  MOVE_PEN 70, 84
  PLAIN_TEXT 12 µs
  MOVE_PEN 300, 84
  PLAIN_TEXT część czynna 52 µs
  MOVE_PEN 60, 192
  PLAIN_TEXT 1,5
  MOVE_PEN 84, 254
  PLAIN_TEXT 4,7
  MOVE_PEN 124, 192
  PLAIN_TEXT 5,8
  MOVE_PEN 218, 88
  PLAIN_TEXT biel
  MOVE_PEN 528, 192
  PLAIN_TEXT czerń
  MOVE_PEN 60, 274
  PLAIN_TEXT 0
  MOVE_PEN 152, 274
  PLAIN_TEXT 12
  MOVE_PEN 560, 274
  PLAIN_TEXT 64 µs
  MOVE_PEN 24, 284
  TEXT Linia zaczyna się ~wygaszaniem~ 12 µs: ~przedni próg~ 1,5 µs,
  TEXT impuls synchronizacji 4,7 µs i ~tylny próg~ 5,8 µs (1,5 + 4,7 + 5,8 = 12).
  TEXT Potem 52 µs treści - tu schodki od bieli do czerni, co 6,5 µs
  TEXT o 0,1 V (rysunek liczy program: 8 · 6,5 µs = 52 µs).
  TEXT ~Sygnał zespolony~ ma 1 V międzyszczytowo na obciążeniu 75 Ω:
  TEXT synchronizacja 0,3 V poniżej poziomu wygaszania, biel 0,7 V powyżej.
  TEXT Czerń leży na poziomie wygaszania. Licząc od szczytu synchronizacji:
  TEXT 0 V - synchronizacja, 0,3 V - wygaszanie i czerń, 1 V - biel.
  TEXT Przykład: szarość w połowie skali leży 0,35 V nad czernią, na 0,65 V.
  END_OF_PAGE

page 6
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 10
  TEXT ~Modulacja negatywna~ - nośna wizji w rytm tej samej linii
  MOVE_PEN 0, 0
  SET_COLOURS 1, 4
  PICTURE PARMODUL.CGV
  SET_COLOURS 0, 4
  MOVE_PEN 8, 116
  PLAIN_TEXT 100 %
  MOVE_PEN 8, 136
  PLAIN_TEXT ≈75 %
  MOVE_PEN 178, 180
  PLAIN_TEXT 10 %
  LINE 52, 120, 96, 120
  LINE 52, 140, 86, 140
  MOVE_PEN 100, 290
  PLAIN_TEXT impuls
  MOVE_PEN 176, 290
  PLAIN_TEXT biel
  MOVE_PEN 495, 290
  PLAIN_TEXT czerń
  MOVE_PEN 548, 290
  PLAIN_TEXT impuls
  MOVE_PEN 360, 52
  PLAIN_TEXT oś czasu w skali: 7 pikseli = 1 µs
  MOVE_PEN 24, 306
  TEXT Nośna wizji ma modulację amplitudy, negatywną (z dolnej wstęgi zostaje
  TEXT tylko ~wstęga szczątkowa~): im jaśniej, tym mniejsza amplituda.
  TEXT Szczyty synchronizacji to 100 % nośnej, wygaszanie i czerń około 75 %,
  TEXT biel 10 % - ta resztka nośnej jest potrzebna ~fonii różnicowej~.
  TEXT Szarość 0,65 V (w połowie między czernią i bielą) daje nośną
  TEXT 75 - (75 - 10) / 2 = 42,5 %. Zakłócenie impulsowe dodaje amplitudę,
  TEXT więc na obrazie wychodzi ciemne, a nie jasne.
  TEXT Prawy przycisk na rysunku objaśnia jego części.
  END_OF_PAGE

page 7
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 10
  TEXT ~Pasmo sygnału wizji~ - ile megaherców na 625 linii
  TEXT
  TEXT Rachunek przybliżony: chcemy tej samej ostrości w poziomie co w pionie.
  TEXT   linii czynnych:           575
  TEXT   punktów w linii:          575 · 4/3 ≈ 767
  TEXT   para punktów (czarny i biały) to jeden okres sygnału:
  TEXT                             767 / 2 ≈ 383 okresy w 52 µs
  TEXT   częstotliwość:            383 / 52 µs ≈ 7,4 MHz
  TEXT
  TEXT Nie każda linia trafia dokładnie na szczegół obrazu, więc rozdzielczość
  TEXT pionowa jest mniejsza niż liczba linii - typowo o czynnik około 0,7
  TEXT (~współczynnik Kella~). Wtedy wystarcza 0,7 · 7,4 MHz ≈ 5,2 MHz.
  TEXT Normy przyjęły ~6 MHz~ (D/K, do połowy lat 90.) i ~5 MHz~ (polska D1
  TEXT z NICAM, tak samo jak B/G) - szacunek leży między nimi.
  TEXT
  TEXT I odwrotnie: pasmo 6 MHz mieści w 52 µs 6 · 52 = 312 okresów, czyli
  TEXT 624 punkty w linii; pasmo 5 MHz - 260 okresów, 520 punktów. Węższe
  TEXT pasmo to mniej szczegółów w poziomie; szczegóły w pionie ustala
  TEXT liczba linii, a nie pasmo.
  END_OF_PAGE

section 8
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 10
  TEXT ~Kanał telewizyjny~ D/K - widmo w skali częstotliwości (1 MHz = 55 pikseli)
  MOVE_PEN 0, 0
  PICTURE PARKANAL.CGV
  SET_VARIABLE 5=9
  SET_VARIABLE 6=9
  SET_COLOURS 1, 4
  LINE 362, 251, 362, 270
  LINE 371, 251, 371, 270
  SET_COLOURS 0, 4
  MOVE_PEN 137, 60
  PLAIN_TEXT nośna wizji (AM)
  MOVE_PEN 333, 154
  PLAIN_TEXT PAL 4,43
  MOVE_PEN 418, 206
  PLAIN_TEXT NICAM
  MOVE_PEN 494, 146
  PLAIN_TEXT nośna fonii FM
  MOVE_PEN 200, 130
  PLAIN_TEXT wstęga górna
  MOVE_PEN 56, 256
  PLAIN_TEXT 0
  MOVE_PEN 111, 256
  PLAIN_TEXT 1
  MOVE_PEN 166, 256
  PLAIN_TEXT 2
  MOVE_PEN 221, 256
  PLAIN_TEXT 3
  MOVE_PEN 276, 256
  PLAIN_TEXT 4
  MOVE_PEN 331, 256
  PLAIN_TEXT 5
  MOVE_PEN 386, 256
  PLAIN_TEXT 6
  MOVE_PEN 441, 256
  PLAIN_TEXT 7
  MOVE_PEN 496, 256
  PLAIN_TEXT 8 MHz
  MOVE_PEN 302, 274
  PLAIN_TEXT SECAM 4,25/4,406
  MOVE_PEN 92, 276
  PLAIN_TEXT 0,75
  MOVE_PEN 410, 296
  PLAIN_TEXT 5 MHz - pasmo D1
  MOVE_PEN 466, 310
  PLAIN_TEXT 6 MHz - pasmo D/K
  MOVE_PEN 492, 324
  PLAIN_TEXT 6,5 MHz - fonia
  MOVE_PEN 456, 338
  PLAIN_TEXT 5,85 MHz - NICAM
  MOVE_PEN 24, 350
  TEXT Nośna wizji leży 1,25 MHz nad dolną granicą kanału, fonia 6,5 MHz
  TEXT wyżej, czyli 0,25 MHz pod górną granicą. Oś liczona od dolnej
  TEXT granicy; wysokości prążków nie w skali. Prawy przycisk: opis części;
  TEXT lewy na fonii lub NICAM - strona o nich.
  END_OF_PAGE

page 9
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 10
  TEXT ~Fonia, NICAM i podnośne koloru~ w kanale
  TEXT
  TEXT ~Nośna fonii~ leży 6,5 MHz nad nośną wizji i ma modulację częstotliwości:
  TEXT dewiacja ±50 kHz, preemfaza 50 µs. W polskiej normie D1 ma moc 20 razy
  TEXT mniejszą od mocy nośnej wizji (13 dB).
  TEXT
  TEXT ~NICAM~ 728 - dźwięk cyfrowy (stereo) - nadaje się na nośnej 5,85 MHz
  TEXT nad nośną wizji, modulowanej QPSK z szybkością 728 kbit/s, 100 razy
  TEXT słabszej od wizji (20 dB). Ponieważ 5,85 MHz leży wewnątrz pasma
  TEXT 6 MHz, norma D1 (próby od 1994 r., regularnie od 1997 r.) zwęziła
  TEXT pasmo wizji do 5 MHz; fonia FM na 6,5 MHz została bez zmian.
  TEXT
  TEXT Podnośne koloru są związane z częstotliwością linii fH = 15 625 Hz:
  TEXT   PAL:   283,75 · fH + 25 Hz = 4 433 593,75 + 25 = 4 433 618,75 Hz
  TEXT   SECAM: DR 282 · fH = 4 406 250 Hz,  DB 272 · fH = 4 250 000 Hz
  TEXT Leżą w górnej części pasma wizji, gdzie sygnał luminancji jest słaby.
  TEXT Przy pasmie 5 MHz nad podnośną PAL zostaje tylko 5 - 4,43 ≈ 0,57 MHz
  TEXT górnej wstęgi chrominancji.
  END_OF_PAGE

page 10
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 10
  TEXT ~Zakresy i kanały~ - polski plan kanałów
  TEXT  zakres I     R1-R2     48,5-56,5 i 58-66 MHz (przerwa 56,5-58)
  TEXT  zakres II    R3-R5     76-100 MHz (nie jest to pasmo radiowe UKF)
  TEXT  zakres III   R6-R12    174-230 MHz
  TEXT  zakres IV    21-37     470-606 MHz
  TEXT  zakres V     38-69     606-862 MHz
  MOVE_PEN 0, 0
  PICTURE PARZAKR.CGV
  MOVE_PEN 28, 128
  PLAIN_TEXT I
  MOVE_PEN 54, 128
  PLAIN_TEXT II
  LINE 32, 137, 38, 148
  LINE 60, 137, 60, 148
  MOVE_PEN 122, 138
  PLAIN_TEXT III
  MOVE_PEN 346, 138
  PLAIN_TEXT IV
  MOVE_PEN 474, 138
  PLAIN_TEXT V
  MOVE_PEN 57, 188
  PLAIN_TEXT 100
  MOVE_PEN 187, 188
  PLAIN_TEXT 300
  MOVE_PEN 317, 188
  PLAIN_TEXT 500
  MOVE_PEN 447, 188
  PLAIN_TEXT 700
  MOVE_PEN 577, 188
  PLAIN_TEXT 900
  MOVE_PEN 490, 200
  PLAIN_TEXT f w MHz (w skali)
  MOVE_PEN 24, 218
  TEXT W zakresach I-III (VHF) pracuje norma D, w zakresach IV i V (UHF)
  TEXT norma K. Radiofonia UKF (około 66-74 MHz) leży między zakresami I i II.
  TEXT Kanały VHF nie mają wspólnego wzoru: każdy ma 8 MHz, nośna wizji leży
  TEXT 1,25 MHz nad jego dolną granicą, a fonia 6,5 MHz nad wizją.
  TEXT Przykład: R8 zajmuje 190-198 MHz, wizja 191,25 MHz, fonia 197,75 MHz.
  TEXT
  TEXT W UHF kanał N zaczyna się od 8 N + 302 MHz, więc:
  TEXT   nośna wizji  = 8 N + 303,25 MHz
  TEXT   nośna fonii  = 8 N + 309,75 MHz      (N = 21 ... 69)
  TEXT Kanał 21: 470-478 MHz, wizja 471,25 MHz; kanał 69: wizja 855,25 MHz,
  TEXT fonia 861,75 MHz, górna granica 862 MHz. Prawy przycisk: opis zakresu.
  END_OF_PAGE

page 11
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 10
  TEXT ~Częstotliwość pośrednia~ odbiornika D/K
  TEXT
  TEXT Głowica przemienia każdy kanał na tę samą ~częstotliwość pośrednią~:
  TEXT   pośrednia wizji                 38 MHz
  TEXT   pośrednia fonii                 38 - 6,5 = 31,5 MHz
  TEXT   druga pośrednia fonii (różnica) 6,5 MHz
  TEXT   podnośna PAL w p.cz.            38 - 4,43 ≈ 33,57 MHz
  TEXT   podnośne SECAM w p.cz.          33,59 i 33,75 MHz
  TEXT
  TEXT ~Heterodyna~ pracuje nad sygnałem: f het = f wizji + 38 MHz. Przykład
  TEXT dla R8: 191,25 + 38 = 229,25 MHz; fonia 229,25 - 197,75 = 31,5 MHz.
  TEXT Fonia leży więc w p.cz. poniżej wizji - widmo kanału się odwraca.
  TEXT
  TEXT Sąsiednie kanały też trafiają do p.cz. i muszą być wytłumione:
  TEXT   wizja kanału wyższego (R9 199,25):  229,25 - 199,25 = 30,0 MHz
  TEXT   fonia kanału niższego (R7 189,75):  229,25 - 189,75 = 39,5 MHz
  TEXT ~Kanał lustrzany~ leży 76 MHz nad odbieranym (R8: 267,25 MHz); jego
  TEXT wizja też daje 38 MHz, zatrzymać go mogą tylko obwody przed mieszaczem.
  TEXT Różnica 6,5 MHz nie zależy od odpływu heterodyny - stąd fonia różnicowa.
  END_OF_PAGE

section 12
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 10
  TEXT ~Rachunki z parametrami~ - strona do powtórki
  TEXT
  TEXT 1. Częstotliwość i okres linii z liczby linii i obrazów:
  TEXT    fH = 625 · 25 Hz = 15 625 Hz;  H = 1 / 15 625 Hz = 64 µs
  TEXT    półobraz 312,5 · 64 µs = 20 ms, wygaszanie pionowe 25 · 64 µs = 1,6 ms
  TEXT
  TEXT 2. Punkty w linii z pasma (okres = para punktów, czas czynny 52 µs):
  TEXT    6 MHz · 52 µs = 312 okresów, czyli 624 punkty
  TEXT    5 MHz · 52 µs = 260 okresów, czyli 520 punktów
  TEXT    najdrobniejszy szczegół przy 6 MHz: 52 µs / 624 ≈ 0,083 µs
  TEXT
  TEXT 3. Nośne kanału UHF ze wzoru (N = 30):
  TEXT    granice:  8 · 30 + 302 = 542 MHz ... 550 MHz
  TEXT    wizja:    8 · 30 + 303,25 = 543,25 MHz
  TEXT    fonia:    8 · 30 + 309,75 = 549,75 MHz  (543,25 + 6,5)
  TEXT    heterodyna: 543,25 + 38 = 581,25 MHz
  TEXT
  TEXT 4. Nośne kanału VHF z granicy (R1, 48,5-56,5 MHz):
  TEXT    wizja 48,5 + 1,25 = 49,75 MHz; fonia 49,75 + 6,5 = 56,25 MHz;
  TEXT    NICAM (D1) 49,75 + 5,85 = 55,60 MHz; heterodyna 87,75 MHz
  TEXT Sprawdzian tablicy kanałów: fonia - wizja musi dać zawsze 6,50 MHz.
  END_OF_PAGE

page 13
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 10
  TEXT ~Dla porównania~: normy innych krajów (w Polsce: D/K)
  LINE 16, 40, 624, 40
  LINE 16, 60, 624, 60
  LINE 16, 136, 624, 136
  MOVE_PEN 20, 44
  TEXT norma     linie/Hz  kanał    pasmo   wstęga modulacja  fonia
  MOVE_PEN 20, 64
  TEXT ~D/K~       625/50    8 MHz    6 MHz   0,75   negatywna  +6,5 MHz FM
  TEXT B/G       625/50    7/8 MHz  5 MHz   0,75   negatywna  +5,5 MHz FM
  TEXT I         625/50    8 MHz    5,5 MHz 1,25   negatywna  ≈6,0 MHz FM
  TEXT L         625/50    8 MHz    6 MHz   1,25   pozytywna  +6,5 MHz AM
  TEXT M         525/60    6 MHz    4,2 MHz 0,75   negatywna  +4,5 MHz FM
  MOVE_PEN 24, 142
  TEXT B/G - Europa Zachodnia (kanały VHF 7 MHz, UHF 8 MHz), zwykle z PAL;
  TEXT I - Wielka Brytania; L - Francja, z SECAM i dźwiękiem AM; M - USA
  TEXT i Japonia, 525 linii, fH 15 734 Hz, kolor NTSC. D/K z SECAM miał ZSRR
  TEXT i Polska do połowy lat 90., D/K z PAL - Chiny i później Polska.
  TEXT
  TEXT Wspólne z B/G: 625 linii, 50 półobrazów, 15 625 Hz, modulacja
  TEXT negatywna, wstęga szczątkowa 0,75 MHz, fonia FM ±50 kHz i preemfaza
  TEXT 50 µs. Różne: odstęp fonii (6,5 / 5,5 MHz), pasmo wizji i kanały.
  TEXT Zachodni odbiornik B/G ma p.cz. wizji 38,9 MHz, fonii 33,4 MHz; gdy
  TEXT odbiera sygnał D/K, fonia wypada mu na 38,9 - 6,5 = 32,4 MHz.
  TEXT Odbiornik B/G bez przełączenia na D/K daje obraz, a fonii brak albo
  TEXT jest zniekształcona: filtr 5,5 MHz nie przepuszcza różnicy 6,5 MHz.
  TEXT Dlatego ~odbiornik dwunormowy~ przełącza filtr i detektor fonii.
  END_OF_PAGE

page 14
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 10
  TEXT ~Parametr~ i to, co od niego zależy w odbiorniku
  LINE 16, 40, 624, 40
  LINE 16, 60, 624, 60
  LINE 236, 40, 236, 306
  MOVE_PEN 20, 44
  TEXT parametr
  MOVE_PEN 244, 44
  TEXT blok odbiornika
  MOVE_PEN 20, 66
  TEXT 15 625 Hz, 64 µs
  TEXT
  TEXT 50 Hz, 1,6 ms
  TEXT
  TEXT 4,7 µs, 12 µs
  TEXT
  TEXT modulacja negatywna
  TEXT
  TEXT pasmo 6 / 5 MHz
  TEXT
  TEXT 38 / 31,5 MHz
  TEXT
  TEXT 6,5 MHz
  TEXT
  TEXT 4,43 / 4,25 / 4,406 MHz
  TEXT
  TEXT R1-R12, 21-69
  MOVE_PEN 244, 66
  TEXT generator linii, stopień końcowy linii,
  TEXT transformator linii (wysokie napięcie)
  TEXT generator pola, odchylanie pionowe (powrót
  TEXT mieści się w wygaszaniu 1,6 ms)
  TEXT separator impulsów, klamrowanie na tylnym
  TEXT progu (5,8 µs)
  TEXT detektor wizji, ARW, inwerter zakłóceń
  TEXT
  TEXT tor wizji, stopień końcowy wizji,
  TEXT pułapka podnośnej
  TEXT filtr OFP, pułapki p.cz., detektor wizji
  TEXT
  TEXT filtr ceramiczny i detektor fonii
  TEXT
  TEXT dekoder koloru, linia opóźniająca 64 µs
  TEXT
  TEXT głowica: zakresy, napięcie strojenia
  END_OF_PAGE

page 15
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 10
  TEXT ~Pomiar parametrów~ sygnału oscyloskopem - typowy układ
  TEXT Za układem scalonym p.cz. wtórnik emiterowy T i rezystor 75 Ω prowadzą
  TEXT sygnał wizji na wyjście. Mierzy się na wyjściu obciążonym 75 Ω (PK2):
  TEXT  1. 10 µs/działkę: linia 64 µs = 6,4 działki, impuls 4,7 µs - około
  TEXT     pół działki, wygaszanie 12 µs - 1,2 działki.
  TEXT  2. 0,2 V/działkę: sygnał 1 V = 5 działek, synchronizacja 0,3 V = 1,5
  TEXT     działki. W PK1 typowo około 2 V: 75 Ω w szereg i 75 Ω obciążenia
  TEXT     dzielą napięcie na pół.
  TEXT  3. 5 ms/działkę: półobraz 20 ms = 4 działki; impulsy pola (480 µs)
  TEXT     widać przy 50 µs/działkę.
  TEXT  4. Licznik częstotliwości przy głowicy: heterodyna = wizja + 38 MHz.
  TEXT Synchronizacja wyraźnie mniejsza niż 0,3 V wskazuje zniekształcenie
  TEXT w torze p.cz. (ściśnięcie impulsów).
  MOVE_PEN 0, 0
  PICTURE PARPOMIA.CGV
  MOVE_PEN 38, 262
  PLAIN_TEXT układ
  MOVE_PEN 38, 274
  PLAIN_TEXT p.cz.
  MOVE_PEN 38, 286
  PLAIN_TEXT detektor
  MOVE_PEN 208, 208
  PLAIN_TEXT +U
  MOVE_PEN 232, 276
  PLAIN_TEXT T
  MOVE_PEN 232, 346
  PLAIN_TEXT RE
  MOVE_PEN 288, 302
  PLAIN_TEXT 75 Ω
  MOVE_PEN 454, 346
  PLAIN_TEXT 75 Ω
  MOVE_PEN 238, 296
  PLAIN_TEXT PK1
  MOVE_PEN 388, 296
  PLAIN_TEXT PK2
  MOVE_PEN 480, 308
  PLAIN_TEXT PK2: 1 V, 64 µs
  MOVE_PEN 24, 400
  TEXT Rysunek nie w skali. Prawy przycisk na elemencie - jego opis.
  END_OF_PAGE

page 16
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 10
  TEXT ~Zapamiętaj~
  TEXT
  TEXT  1. 625 linii, 2 półobrazy po 312,5 linii, 50 półobrazów, 25 obrazów.
  TEXT  2. fH = 625 · 25 = 15 625 Hz, H = 64 µs; półobraz 20 ms.
  TEXT  3. Linia: wygaszanie 12 µs (1,5 + 4,7 + 5,8 µs), treść 52 µs.
  TEXT  4. Wygaszanie pionowe 25 linii (1,6 ms); linii czynnych 575.
  TEXT  5. Sygnał 1 V na 75 Ω: synchronizacja 0,3 V, obraz 0,7 V, czerń
  TEXT     na poziomie wygaszania.
  TEXT  6. Modulacja negatywna: synchronizacja 100 %, czerń około 75 %,
  TEXT     biel 10 % nośnej.
  TEXT  7. Kanał 8 MHz: wizja 1,25 MHz nad dolną granicą, wstęga szczątkowa
  TEXT     0,75 MHz, pasmo 6 MHz (D1: 5 MHz), fonia FM +6,5 MHz, NICAM +5,85 MHz.
  TEXT  8. Zakresy: I R1-R2, II R3-R5, III R6-R12, IV 21-37, V 38-69;
  TEXT     UHF: wizja = 8 N + 303,25 MHz.
  TEXT  9. P.cz.: wizja 38 MHz, fonia 31,5 MHz; heterodyna = wizja + 38 MHz.
  TEXT 10. Podnośne: PAL 4,43 MHz, SECAM 4,25 i 4,406 MHz.
  TEXT 11. B/G różni się odstępem fonii 5,5 MHz i pasmem 5 MHz.
  END_OF_PAGE
