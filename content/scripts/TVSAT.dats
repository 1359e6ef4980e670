# TV SATELITARNA: analogue satellite television - the geostationary orbit, the dish,
# style: strict
# the LNB and its supply, the indoor receiver with FM video and sound subcarriers,
# the connection to the TV set, aligning the dish, faults.

section 1
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 10
  TEXT ~Telewizja satelitarna~ - tor od nadajnika do telewizora
  MOVE_PEN 0, 0
  PICTURE SATTOR.CGV
  SET_VARIABLE 1=2
  SET_VARIABLE 3=4
  SET_VARIABLE 4=5
  SET_VARIABLE 5=8
  SET_VARIABLE 6=11
  MOVE_PEN 392, 44
  TEXT satelita
  MOVE_PEN 30, 110
  TEXT stacja
  TEXT nadawcza
  MOVE_PEN 150, 110
  TEXT w górę
  MOVE_PEN 410, 110
  TEXT w dół
  MOVE_PEN 420, 184
  TEXT LNB
  MOVE_PEN 512, 196
  TEXT czasza
  MOVE_PEN 426, 256
  TEXT tuner
  MOVE_PEN 48, 296
  TEXT (nie w skali)
  MOVE_PEN 352, 256
  TEXT TV
  MOVE_PEN 24, 318
  TEXT Stacja naziemna wysyła program w górę do ~satelity~ na orbicie
  TEXT geostacjonarnej. Satelita odbiera go, zmienia częstotliwość, wzmacnia
  TEXT i nadaje w dół, na obszar wielu krajów. Widz odbiera go ~czaszą~ z
  TEXT ~konwerterem LNB~ w ognisku; kabel prowadzi sygnał do tunera
  TEXT satelitarnego, a ten oddaje obraz i dźwięk telewizorowi.
  TEXT Prawy przycisk na części rysunku: opis; lewy (satelita, czasza, LNB,
  TEXT tuner, TV): strona o tej części.
  END_OF_PAGE

page 2
  CLEAR_PAGE
  MOVE_PEN 24, 10
  TEXT ~Orbita geostacjonarna~
  # the Earth, the orbit (dashed) and the satellite's footprint, computed (not to scale)
  CALC_A 0
  REPEAT 72
    LINE 170+40*COS(%A*0.0873), 190-40*SIN(%A*0.0873), 170+40*COS((%A+1)*0.0873), 190-40*SIN((%A+1)*0.0873)
    CALC_A %A+1
  END_REPEAT
  CALC_A 0
  REPEAT 36
    CALC_B %A*0.0873
    CALC_C (%A+1)*0.0873
    LINE 170+140*COS(%B), 190-140*SIN(%B), 170+140*COS(%C), 190-140*SIN(%C)
    CALC_A %A+2
  END_REPEAT
  # the two tangents from the satellite at (170,50) and the lit cap between them
  LINE 170, 50, 208, 179
  LINE 170, 50, 132, 179
  SET_COLOURS 4, 4
  CALC_A 0
  REPEAT 16
    LINE 170+40*COS(0.29+%A*0.16), 190-40*SIN(0.29+%A*0.16), 170+40*COS(0.45+%A*0.16), 190-40*SIN(0.45+%A*0.16)
    CALC_A %A+1
  END_REPEAT
  SET_COLOURS 0, 4
  FILLED_ELLIPSE 170, 50, 5, 5
  LINE 130, 190, 210, 190
  MOVE_PEN 90, 110
  TEXT orbita
  MOVE_PEN 146, 200
  TEXT Ziemia
  MOVE_PEN 76, 184
  TEXT równik
  MOVE_PEN 182, 34
  TEXT satelita
  MOVE_PEN 218, 160
  TEXT ślad
  TEXT wiązki
  MOVE_PEN 470, 300
  TEXT (nie w skali)
  MOVE_PEN 364, 50
  TEXT Na wysokości ~35 786 km~ nad
  TEXT równikiem satelita obiega
  TEXT Ziemię w 23 h 56 min - tyle,
  TEXT ile trwa jeden obrót Ziemi
  TEXT (doba gwiazdowa). Dla widza
  TEXT satelita stoi w miejscu, więc
  TEXT antenę ustawia się raz.
  TEXT Orbitę tę wskazał A. C. Clarke
  TEXT w 1945 r.
  TEXT
  TEXT Przykład: fala biegnie
  TEXT 300 000 km/s, więc droga w
  TEXT górę i w dół (≈ 71 600 km)
  TEXT trwa ≈ 0,24 s.
  MOVE_PEN 24, 350
  TEXT Pozycję satelity podaje się w stopniach długości geograficznej,
  TEXT np. 19,2° E. Wiązka satelity oświetla tylko część kuli - ~ślad~
  TEXT ~wiązki~ (czerwony łuk); im dalej od jego środka, tym słabszy sygnał.
  END_OF_PAGE

page 3
  CLEAR_PAGE
  MOVE_PEN 24, 10
  TEXT Co odbierali polscy widzowie
  TEXT
  TEXT Najpopularniejszy w Europie satelita odbioru domowego, ~Astra 1A~,
  TEXT wystartował 11 grudnia 1988 r. i stanął na pozycji 19,2° E. Miał 16
  TEXT transponderów pasma Ku (nadajników po 45 W); pierwsze programy
  TEXT nadawał od lutego 1989 r. Obok Astry nadawały satelity Eutelsat II.
  TEXT
  TEXT Programy z satelitów zachodnich nadawano zwykle w systemie PAL, a w
  TEXT Polsce działały jeszcze telewizory SECAM w normie D/K (fonia
  TEXT 6,5 MHz nad wizją; w normie B/G - 5,5 MHz). Stąd dwa kłopoty:
  TEXT  - odbiornik tylko SECAM pokaże program PAL bez koloru,
  TEXT  - modulator tunera musi dawać fonię w normie telewizora.
  TEXT W 1992 r. ponad połowa odbiorników była już dwusystemowa,
  TEXT a od połowy dekady TVP też przeszła na PAL.
  TEXT
  TEXT Czasze domowe miały 60-120 cm. Na silną wiązkę wystarcza 60-70 cm;
  TEXT w Polsce radzi się co najmniej 80 cm, by zostawić zapas na deszcz.
  TEXT Antenę kierowano na południe, bo orbita leży nad równikiem.
  END_OF_PAGE

section 4
  CLEAR_PAGE
  MOVE_PEN 24, 10
  TEXT ~Antena paraboliczna~ i jej zysk
  # a parabola x = y^2/200 and parallel rays reflected to the focus (100+50, 200)
  CALC_A -10
  REPEAT 20
    CALC_C (%A*10)*(%A*10)/200
    CALC_D ((%A+1)*10)*((%A+1)*10)/200
    LINE 100+%C, 200+%A*10, 100+%D, 210+%A*10
    CALC_A %A+1
  END_REPEAT
  SET_COLOURS 4, 4
  CALC_A -4
  REPEAT 9
    CALC_C (%A*20)*(%A*20)/200
    LINE 420, 200+%A*20, 100+%C, 200+%A*20
    LINE 100+%C, 200+%A*20, 150, 200
    CALC_A %A+1
  END_REPEAT
  SET_COLOURS 0, 4
  FILLED_BAR 144, 194, 156, 206
  MOVE_PEN 40, 304
  TEXT czasza
  MOVE_PEN 164, 204
  TEXT ognisko (LNB)
  MOVE_PEN 428, 100
  TEXT fale
  TEXT z satelity
  TEXT (równoległe)
  MOVE_PEN 24, 330
  TEXT Sygnał z satelity jest bardzo słaby. ~Czasza~ zbiera go z dużej
  TEXT powierzchni i odbija do ogniska. ~Zysk~ rośnie z polem czaszy, czyli
  TEXT z kwadratem średnicy. Przykład: czasza 80 cm zamiast 60 cm daje
  TEXT (80/60)² ≈ 1,78 raza więcej mocy, tj. 10·log 1,78 ≈ 2,5 dB więcej.
  TEXT Czasza ~offsetowa~ to wycinek paraboli: konwerter nie zasłania fali.
  TEXT Większa czasza ma też węższą wiązkę i trudniej ją wycelować.
  END_OF_PAGE

page 5
  CLEAR_PAGE
  MOVE_PEN 24, 10
  TEXT ~Konwerter LNB~ - pierwszy i najważniejszy stopień
  MOVE_PEN 0, 0
  PICTURE SATLNB.CGV
  MOVE_PEN 26, 146
  TEXT tuba
  MOVE_PEN 102, 130
  TEXT w.cz.
  MOVE_PEN 188, 62
  TEXT mieszacz
  MOVE_PEN 248, 174
  TEXT oscylator
  MOVE_PEN 282, 130
  TEXT p.cz.
  MOVE_PEN 380, 118
  TEXT gniazdo F
  MOVE_PEN 440, 80
  TEXT do tunera
  MOVE_PEN 472, 186
  TEXT (nie w skali)
  MOVE_PEN 24, 216
  TEXT Fala ok. 11 GHz tłumi się w kablu tak silnie, że nie dojdzie do
  TEXT tunera, więc konwerter przy antenie wzmacnia ją (wzmacniacz
  TEXT niskoszumowy w.cz.) i ~przemienia~ na pierwszą p.cz.:
  TEXT       f p.cz. = f sygnału - f oscylatora
  TEXT Przykład: 11 494 MHz - 9 750 MHz = 1 744 MHz.
  TEXT Konwertery mają oscylator 10,0 GHz (tylko pasmo 10,95-11,7 GHz -
  TEXT 950-1700 MHz), 9,75 GHz (10,7-11,7 GHz) albo - konwerter
  TEXT ~uniwersalny~ - dwa: 9,75 i 10,6 GHz, przełączane tonem 22 kHz.
  TEXT Pierwszy stopień decyduje o ~szumach~ całego toru: szum dodany tutaj
  TEXT wzmacniają wszystkie dalsze stopnie, a szum tunera ma już mały wpływ.
  TEXT Konwerter nie ma własnego zasilacza: tuner daje mu napięcie przez
  TEXT ten sam kabel, którym wraca p.cz. Rysunek: prawy przycisk - opis.
  END_OF_PAGE

page 6
  CLEAR_PAGE
  MOVE_PEN 24, 10
  TEXT ~Pasmo Ku~ i dwa zakresy konwertera uniwersalnego
  # scale: 200 px a gigahertz from 10,7 GHz at x 40 (10,7-12,75 GHz = 410 px); ticks every 0,5 GHz from 11,0
  LINE 40, 150, 450, 150
  CALC_A 0
  REPEAT 4
    LINE 100+%A*100, 146, 100+%A*100, 154
    CALC_A %A+1
  END_REPEAT
  LINE 40, 144, 40, 156
  LINE 450, 144, 450, 156
  MOVE_PEN 28, 158
  TEXT 10,7
  MOVE_PEN 84, 158
  TEXT 11,0
  MOVE_PEN 284, 158
  TEXT 12,0
  MOVE_PEN 430, 158
  TEXT 12,75
  MOVE_PEN 466, 144
  TEXT GHz
  SET_COLOURS 1, 4
  FILLED_BAR 40, 100, 239, 140
  SET_COLOURS 4, 4
  FILLED_BAR 241, 100, 450, 140
  SET_COLOURS 0, 4
  LINE 240, 60, 240, 178
  MOVE_PEN 56, 80
  TEXT zakres dolny
  MOVE_PEN 280, 80
  TEXT zakres górny
  MOVE_PEN 208, 182
  TEXT 11,7 GHz
  MOVE_PEN 24, 210
  TEXT Europa odbierała telewizję satelitarną w paśmie 10,7-12,75 GHz.
  TEXT Konwerter uniwersalny dzieli je na dwa zakresy:
  TEXT ~zakres dolny~ 10,7-11,7 GHz, oscylator 9,75 GHz (bez tonu 22 kHz):
  TEXT      10 700 - 9 750 = 950 MHz,   11 700 - 9 750 = 1 950 MHz;
  TEXT ~zakres górny~ 11,7-12,75 GHz, oscylator 10,6 GHz (ton 22 kHz):
  TEXT      11 700 - 10 600 = 1 100 MHz, 12 750 - 10 600 = 2 150 MHz.
  TEXT Oba mieszczą się w pierwszej p.cz. 950-2150 MHz, więc tuner jest
  TEXT jeden. Na tej samej częstotliwości nadają dwa kanały o różnej
  TEXT ~polaryzacji~ (pionowej i poziomej) - tak podwaja się liczbę
  TEXT kanałów. Kanał analogowy Astry ma 26 MHz, Eutelsatu II 36 MHz.
  TEXT Deszcz tłumi fale ok. 11 GHz: przy ulewie obraz może zaniknąć.
  END_OF_PAGE

page 7
  CLEAR_PAGE
  MOVE_PEN 24, 10
  TEXT Zasilanie konwertera: ~polaryzacja~ 13/18 V i ~ton 22 kHz~
  # the voltage on the cable, computed: 13 V, then 18 V, then 18 V with the tone
  LINE 60, 60, 60, 200
  LINE 60, 200, 600, 200
  LINE 56, 135, 64, 135
  LINE 56, 110, 64, 110
  MOVE_PEN 20, 128
  TEXT 13 V
  MOVE_PEN 20, 96
  TEXT 18 V
  MOVE_PEN 20, 192
  TEXT 0 V
  MOVE_PEN 548, 206
  TEXT czas
  SET_COLOURS 4, 4
  LINE 60, 135, 220, 135
  LINE 220, 135, 220, 110
  LINE 220, 110, 380, 110
  CALC_A 0
  REPEAT 55
    LINE 380+%A*4, 110-6*SIN(%A*1.57), 384+%A*4, 110-6*SIN((%A+1)*1.57)
    CALC_A %A+1
  END_REPEAT
  SET_COLOURS 0, 4
  MOVE_PEN 76, 150
  TEXT pionowa V
  MOVE_PEN 76, 164
  TEXT zakres dolny
  MOVE_PEN 236, 124
  TEXT pozioma H
  MOVE_PEN 236, 138
  TEXT zakres dolny
  MOVE_PEN 396, 124
  TEXT pozioma H
  MOVE_PEN 396, 138
  TEXT zakres górny
  MOVE_PEN 396, 70
  TEXT ton 22 kHz
  MOVE_PEN 250, 178
  TEXT (nie w skali)
  MOVE_PEN 24, 236
  TEXT Tuner zasila konwerter napięciem stałym przez żyłę kabla. Wartość
  TEXT napięcia wybiera ~polaryzację~:
  TEXT  - 12,5-14,5 V (typowo 13 V) - polaryzacja pionowa (V),
  TEXT  - 15,5-18 V (typowo 18 V) - polaryzacja pozioma (H).
  TEXT Na to napięcie tuner nakłada ~ton 22 kHz~: jest ton - konwerter
  TEXT uniwersalny włącza oscylator 10,6 GHz (zakres górny), nie ma tonu -
  TEXT oscylator 9,75 GHz (zakres dolny). Dwa napięcia i ton dają cztery
  TEXT kombinacje: V lub H w zakresie dolnym lub górnym.
  TEXT Przykład: kanał 12 600 MHz, polaryzacja H: tuner daje 18 V z tonem,
  TEXT a na kablu jest p.cz. 12 600 - 10 600 = 2 000 MHz.
  END_OF_PAGE

section 8
  CLEAR_PAGE
  MOVE_PEN 24, 10
  TEXT ~Tuner satelitarny~ - schemat blokowy
  MOVE_PEN 0, 0
  PICTURE SATODB.CGV
  SET_VARIABLE 1=5
  SET_VARIABLE 4=9
  SET_VARIABLE 6=7
  SET_VARIABLE 7=10
  SET_VARIABLE 9=11
  SET_VARIABLE 10=11
  MOVE_PEN 26, 54
  TEXT gniazdo
  TEXT F
  MOVE_PEN 132, 54
  TEXT głowica
  TEXT 950-2150
  MOVE_PEN 252, 61
  TEXT wzm. p.cz.
  MOVE_PEN 372, 54
  TEXT demodulator
  TEXT FM wizji
  MOVE_PEN 492, 54
  TEXT deemfaza,
  TEXT klamrowanie
  MOVE_PEN 24, 134
  TEXT zasilanie
  TEXT 13/18 V
  MOVE_PEN 372, 134
  TEXT demodulator
  TEXT fonii
  MOVE_PEN 492, 141
  TEXT wzm. m.cz.
  MOVE_PEN 372, 217
  TEXT eurozłącze
  MOVE_PEN 492, 210
  TEXT modulator
  TEXT w.cz. UHF
  MOVE_PEN 176, 210
  TEXT do telewizora:
  MOVE_PEN 24, 258
  TEXT Głowica (jak w telewizorze, lecz na pasmo 950-2150 MHz) wybiera
  TEXT jeden kanał; wzmacniacz p.cz. ma filtr o szerokości kanału (26 lub
  TEXT 36 MHz). ~Demodulator FM~ daje pełny sygnał wizji razem z podnośnymi
  TEXT fonii. ~Deemfaza~ osłabia wysokie częstotliwości wizji podbite
  TEXT w nadajniku, a ~klamrowanie~ ustala poziom czerni. Demodulator fonii
  TEXT bierze jedną z ~podnośnych~. Wizja i fonia idą do telewizora przez
  TEXT ~eurozłącze~ albo przez ~modulator w.cz.~ na wolny kanał UHF. Blok
  TEXT zasilania daje konwerterowi 13/18 V i ton 22 kHz.
  TEXT Lewy przycisk na demodulatorze FM, zasilaniu, demodulatorze fonii,
  TEXT eurozłączu, modulatorze lub gnieździe F: strona o tym bloku.
  END_OF_PAGE

page 9
  CLEAR_PAGE
  MOVE_PEN 24, 10
  TEXT ~Wizja z modulacją FM~
  # a frequency-modulated carrier: the phase grows faster where the signal is higher
  CALC_A 0
  CALC_B 0
  CALC_C 100
  REPEAT 140
    CALC_B %B+0.5+0.35*SIN(%A/22)
    CALC_D 100-30*SIN(%B)
    LINE 60+%A*4, %C, 64+%A*4, %D
    CALC_C %D
    CALC_A %A+1
  END_REPEAT
  SET_COLOURS 4, 4
  CALC_A 0
  REPEAT 70
    LINE 60+%A*8, 190-25*SIN(%A/11), 68+%A*8, 190-25*SIN((%A+1)/11)
    CALC_A %A+1
  END_REPEAT
  SET_COLOURS 0, 4
  LINE 60, 190, 620, 190
  MOVE_PEN 8, 92
  TEXT nośna
  MOVE_PEN 8, 182
  TEXT wizja
  MOVE_PEN 132, 226
  TEXT sygnał wyższy - nośna gęściej (częstotliwość wyższa)
  MOVE_PEN 24, 256
  TEXT Naziemna telewizja moduluje nośną wizji amplitudowo, satelitarna
  TEXT analogowa - częstotliwościowo (~FM~). Częstotliwość nośnej zmienia się
  TEXT o stałą liczbę MHz na każdy wolt sygnału wizji; ~dewiację~ podaje się
  TEXT tu w MHz na wolt:
  TEXT  - Astra: kanały 26 MHz, dewiacja 16 MHz/V,
  TEXT  - Eutelsat II: kanały 36 MHz, dewiacja 25 MHz/V.
  TEXT Przykład: 1 V wizji przesuwa nośną Astry o 16 MHz. Tuner ustawiony
  TEXT na 25 MHz/V odda z niej tylko 16/25 = 0,64 V - obraz blady; odwrotnie
  TEXT 25/16 ≈ 1,56 V - obraz za jasny. Stąd przełącznik dewiacji w tunerze.
  TEXT FM zajmuje szerszy kanał, ale znosi słaby sygnał: dopóki nośna jest
  TEXT dość silna, obraz jest czysty. Poniżej ~progu FM~ pojawiają się nagle
  TEXT białe i czarne kreski ("rybki") - sygnał jest za słaby.
  END_OF_PAGE

page 10
  CLEAR_PAGE
  MOVE_PEN 24, 10
  TEXT ~Podnośne fonii~ nad pasmem wizji
  # baseband spectrum: 60 px a megahertz from 0 at x 80
  LINE 80, 180, 620, 180
  CALC_A 0
  REPEAT 9
    LINE 80+%A*60, 176, 80+%A*60, 184
    CALC_A %A+1
  END_REPEAT
  MOVE_PEN 76, 188
  TEXT 0
  MOVE_PEN 196, 188
  TEXT 2
  MOVE_PEN 316, 188
  TEXT 4
  MOVE_PEN 436, 188
  TEXT 6
  MOVE_PEN 556, 188
  TEXT 8 MHz
  SET_COLOURS 1, 4
  CALC_A 0
  REPEAT 50
    LINE 80+%A*6, 180, 80+%A*6, 90+%A*%A/40
    CALC_A %A+1
  END_REPEAT
  SET_COLOURS 4, 4
  FILLED_BAR 469, 100, 471, 179
  FILLED_BAR 500, 120, 502, 179
  FILLED_BAR 511, 120, 513, 179
  SET_COLOURS 0, 4
  MOVE_PEN 140, 70
  TEXT wizja
  MOVE_PEN 424, 70
  TEXT 6,50 MHz
  MOVE_PEN 400, 84
  TEXT mono
  MOVE_PEN 520, 100
  TEXT 7,02 i
  TEXT 7,20 MHz
  TEXT stereo
  MOVE_PEN 240, 206
  TEXT (wysokość prążków nie w skali)
  MOVE_PEN 24, 236
  TEXT Dźwięk nie ma z satelity osobnej nośnej: leży na ~podnośnych~ FM
  TEXT nad pasmem wizji, w tym samym sygnale, który moduluje nośną.
  TEXT Demodulator FM wizji oddaje więc wizję i podnośne razem; filtr
  TEXT przepuszcza dalej jedną z nich, a drugi demodulator FM odzyskuje
  TEXT z niej dźwięk. Fonia mono leży typowo na 6,50 MHz; stereo nadawano
  TEXT na parze podnośnych 7,02 i 7,20 MHz (lewy i prawy kanał).
  TEXT Programy miały też inne podnośne, np. z drugą wersją językową,
  TEXT dlatego tuner ma regulację częstotliwości fonii.
  TEXT Przykład: fonia na 6,50 MHz, tuner nastawiony na 7,02 MHz - brak dźwięku
  TEXT lub inny dźwięk (np. druga wersja językowa), choć obraz jest dobry.
  END_OF_PAGE

page 11
  CLEAR_PAGE
  MOVE_PEN 24, 10
  TEXT Połączenie z telewizorem: ~eurozłącze~ albo ~modulator w.cz.~
  TEXT
  TEXT 1. ~Eurozłącze~ (SCART) prowadzi wizję i fonię wprost do toru wizji
  TEXT    i fonii telewizora, z pominięciem głowicy i p.cz. Sygnał wizji ma
  TEXT    1 V międzyszczytowo na 75 Ω (synchronizacja -300 mV, biel +700 mV
  TEXT    ponad poziom wygaszania). To droga najlepsza: brak dodatkowej
  TEXT    modulacji i demodulacji.
  TEXT
  TEXT 2. ~Modulator w.cz.~ tunera moduluje wizją i fonią nośną wolnego
  TEXT    kanału UHF (21-69, 470-862 MHz), jak mały nadajnik. Telewizor
  TEXT    stroi się na ten kanał przez gniazdo antenowe. Tak podłącza się
  TEXT    stare odbiorniki bez eurozłącza; obraz jest trochę gorszy.
  TEXT    Nośna fonii modulatora musi leżeć w normie telewizora:
  TEXT    D/K - 6,5 MHz nad wizją, B/G - 5,5 MHz. Przy złej normie obraz
  TEXT    jest, a dźwięku brak.
  TEXT
  TEXT 3. System barw: program PAL na odbiorniku tylko SECAM jest czarno-
  TEXT    -biały (dekoder nie rozpozna sygnału) - trzeba odbiornika
  TEXT    dwusystemowego albo dodatkowego modułu PAL.
  TEXT
  TEXT Przykład: modulator na kanale 38 daje nośną wizji 8 · 38 + 303,25 =
  TEXT = 607,25 MHz i fonii 613,75 MHz (D/K); telewizor stroi się na kanał 38.
  TEXT Antenę naziemną łączy się przez wejście modulatora (przelotowe).
  END_OF_PAGE

section 12
  CLEAR_PAGE
  MOVE_PEN 24, 10
  TEXT ~Typowy układ~: zasilanie konwertera i wyjście wizji
  MOVE_PEN 0, 0
  PICTURE SATUKL.CGV
  MOVE_PEN 24, 118
  TEXT F
  MOVE_PEN 100, 80
  TEXT PK1
  FILLED_ELLIPSE 120, 100, 2, 2
  FILLED_ELLIPSE 120, 190, 2, 2
  MOVE_PEN 144, 70
  TEXT C1
  MOVE_PEN 72, 132
  TEXT L1
  MOVE_PEN 222, 94
  TEXT głowica
  MOVE_PEN 162, 183
  TEXT 13/18 V
  MOVE_PEN 154, 229
  TEXT gen. 22 kHz
  MOVE_PEN 136, 256
  TEXT C2
  MOVE_PEN 304, 176
  TEXT z zasilacza
  MOVE_PEN 304, 229
  TEXT sterowanie
  MOVE_PEN 338, 94
  TEXT demod. FM
  MOVE_PEN 476, 94
  TEXT deemfaza
  MOVE_PEN 560, 78
  TEXT PK2
  FILLED_ELLIPSE 574, 100, 2, 2
  MOVE_PEN 588, 112
  TEXT 75 Ω
  # oscillogram at PK1: 18 V with the 22 kHz tone on it
  LINE 40, 290, 40, 350
  LINE 40, 350, 290, 350
  SET_COLOURS 4, 4
  CALC_A 0
  REPEAT 60
    LINE 40+%A*4, 306-5*SIN(%A*1.57), 44+%A*4, 306-5*SIN((%A+1)*1.57)
    CALC_A %A+1
  END_REPEAT
  SET_COLOURS 0, 4
  MOVE_PEN 40, 272
  TEXT PK1: 18 V + ton 22 kHz
  # oscillogram at PK2: one line of video, sync down 0,3 V, then a ramp to white 0,7 V (12 : 28 px)
  LINE 340, 290, 340, 350
  LINE 340, 350, 620, 350
  SET_COLOURS 4, 4
  LINE 340, 320, 360, 320
  LINE 360, 320, 360, 332
  LINE 360, 332, 380, 332
  LINE 380, 332, 380, 320
  LINE 380, 320, 400, 320
  LINE 400, 320, 590, 292
  LINE 590, 292, 590, 320
  LINE 590, 320, 610, 320
  SET_COLOURS 0, 4
  MOVE_PEN 340, 272
  TEXT PK2: 1 V, jedna linia
  MOVE_PEN 24, 362
  TEXT Dławik L1 podaje napięcie stałe do żyły kabla, C1 nie puszcza go
  TEXT do głowicy. Stabilizator daje typowo 13 lub 18 V, generator przez C2
  TEXT dodaje ton 22 kHz. Prawy przycisk na elemencie: jego rola.
  TEXT Pomiar: w PK1 woltomierz, w PK2 oscyloskop na obciążeniu 75 Ω.
  END_OF_PAGE

page 13
  CLEAR_PAGE
  MOVE_PEN 24, 10
  TEXT ~Ustawianie anteny~ - kolejne kroki
  TEXT
  TEXT 1. Zamocuj maszt pionowo (poziomica) - inaczej przy obracaniu
  TEXT    czaszy w poziomie zmienia się też jej elewacja.
  TEXT 2. Odczytaj z tabeli dla swojej miejscowości ~azymut~ (dla 19,2° E
  TEXT    w Polsce prawie dokładnie południe) i ~elewację~ (kąt nad
  TEXT    horyzontem, w Polsce około 30°); w czaszy offsetowej odejmij
  TEXT    kąt offsetu z jej opisu.
  TEXT 3. Włącz tuner na znany kanał tego satelity; konwerter dostaje
  TEXT    napięcie (w PK1 13 lub 18 V).
  TEXT 4. Obracaj czaszę bardzo powoli w poziomie, potem w pionie,
  TEXT    patrząc na wskaźnik sygnału tunera i na obraz. Ustaw ją na
  TEXT    środek obszaru, w którym obraz jest czysty.
  TEXT 5. Obróć konwerter w obejmie wokół osi, aż obraz będzie najlepszy:
  TEXT    to ~skos polaryzacji~ (fala innej polaryzacji najsłabsza).
  TEXT 6. Sprawdź oba zakresy i obie polaryzacje (13/18 V, ton 22 kHz).
  TEXT 7. Dokręć wszystkie śruby, uszczelnij złącza F, przymocuj kabel.
  TEXT
  TEXT Wiązka czaszy jest wąska: przesunięcie o jeden stopień może dać
  TEXT już "rybki". Czaszy nie ustawia się "na oko" - tylko na wskaźnik.
  TEXT Przykład: 80 cm zamiast 60 cm - o ≈ 2,5 dB więcej sygnału, ale
  TEXT wiązka węższa, więc ustawianie trudniejsze.
  END_OF_PAGE

page 14
  CLEAR_PAGE
  MOVE_PEN 24, 10
  TEXT ~Usterki~ - objaw, blok, co zmierzyć
  MOVE_PEN 24, 40
  TEXT Objaw                     Blok                 Pomiar
  LINE 24, 56, 616, 56
  MOVE_PEN 24, 62
  TEXT "Rybki" na obrazie        antena, LNB, kabel   wskaźnik sygnału,
  TEXT                                                ustawienie, złącze F
  TEXT Brak wszystkich kanałów   zasilanie LNB        PK1: 13/18 V, zwarcie
  TEXT                                                w kablu, konwerter
  TEXT Brak kanałów poziomych    przełącznik 13/18 V  PK1: czy jest 18 V
  TEXT Brak zakresu górnego      generator 22 kHz     PK1: ton 22 kHz
  TEXT Obraz za jasny lub blady  demodulator FM       przełącznik 16/25 MHz/V
  TEXT Obraz jest, brak fonii    demodulator fonii    6,50 / 7,02 / 7,20 MHz
  TEXT Brak fonii przez UHF      modulator w.cz.      norma fonii D/K, B/G
  TEXT Obraz czarno-biały        telewizor SECAM      system PAL odbiornika
  TEXT Brak obrazu (eurozłącze)  wyjście wizji        PK2: 1 V na 75 Ω
  TEXT Zanik przy ulewie         czasza               średnica (w Polsce
  TEXT                                                ≥ 80 cm)
  LINE 24, 292, 616, 292
  MOVE_PEN 24, 300
  TEXT Zaczynaj od PK1: bez napięcia konwerter nie działa wcale. Zwarcie
  TEXT w złączu F (wilgoć, żyła dotyka oplotu) zwykle wyłącza zasilanie
  TEXT konwertera - wtedy brak wszystkich kanałów naraz.
  END_OF_PAGE

page 15
  CLEAR_PAGE
  MOVE_PEN 24, 10
  TEXT ~Zapamiętaj~
  TEXT
  TEXT  1. Orbita geostacjonarna: 35 786 km nad równikiem, obieg 23 h 56 min;
  TEXT     satelita stoi w miejscu, antena ustawiona na stałe.
  TEXT  2. Astra 1A: 19,2° E, start 11 grudnia 1988 r., 16 transponderów.
  TEXT  3. Czasza: zysk rośnie z kwadratem średnicy; w Polsce ≥ 80 cm.
  TEXT  4. LNB: 10,7-12,75 GHz na 950-2150 MHz; f p.cz. = f - f oscylatora.
  TEXT  5. Konwerter uniwersalny: 9,75 GHz (zakres dolny), 10,6 GHz (górny,
  TEXT     ton 22 kHz).
  TEXT  6. Napięcie zasilania w kablu: 13 V - polaryzacja pionowa, 18 V - pozioma.
  TEXT  7. Wizja FM: Astra 26 MHz i 16 MHz/V, Eutelsat II 36 MHz i 25 MHz/V.
  TEXT  8. Fonia na podnośnych: mono 6,50 MHz, stereo 7,02 i 7,20 MHz.
  TEXT  9. Do telewizora: eurozłącze (1 V, 75 Ω) lub modulator na kanale UHF
  TEXT     z fonią w normie odbiornika (D/K 6,5 MHz).
  TEXT 10. "Rybki" - za słaby sygnał (poniżej progu FM): czasza, ustawienie,
  TEXT     konwerter, kabel. Pierwszy pomiar: napięcie w PK1.
  TEXT 11. Program PAL na odbiorniku tylko SECAM jest czarno-biały: trzeba
  TEXT     odbiornika dwusystemowego albo modułu PAL.
  END_OF_PAGE
