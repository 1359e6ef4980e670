# KAMERY TV: television cameras - the principle and the scanning in step with the
# receiver, the vidicon and the plumbicon, the CCD, the colour camera, the signal
# processing (preamplifier, gamma, blanking, black level, the sync mixer), a measuring
# procedure, the faults as seen on the monitor and a summary.
# style: strict

section 1
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 14
  TEXT ~Kamera telewizyjna~ - początek toru telewizyjnego
  TEXT Kamera zamienia obraz optyczny sceny na ~sygnał wizji~.
  MOVE_PEN 20, 70
  PICTURE KAMBLOK.CGV
  SET_VARIABLE 2=4
  SET_VARIABLE 3=10
  SET_VARIABLE 4=11
  SET_VARIABLE 5=12
  SET_VARIABLE 6=2
  MOVE_PEN 64, 96
  TEXT Przetwornik
  MOVE_PEN 88, 110
  TEXT obrazu
  MOVE_PEN 208, 96
  TEXT Przed-
  MOVE_PEN 190, 110
  TEXT wzmacniacz
  MOVE_PEN 322, 96
  TEXT Obróbka
  MOVE_PEN 322, 110
  TEXT sygnału
  MOVE_PEN 442, 103
  TEXT Sumator
  MOVE_PEN 264, 196
  TEXT Generator
  MOVE_PEN 244, 210
  TEXT synchronizacji
  MOVE_PEN 530, 88
  TEXT 1 V
  MOVE_PEN 20, 144
  TEXT obiektyw
  MOVE_PEN 24, 260
  TEXT Obiektyw rzutuje obraz na ~przetwornik obrazu~: lampę analizującą
  TEXT albo półprzewodnikową matrycę CCD. Przetwornik daje bardzo słaby
  TEXT sygnał; przedwzmacniacz podnosi go, a ~obróbka sygnału~ koryguje
  TEXT charakterystykę, ustala poziom czerni i wygasza sygnał w czasie
  TEXT powrotów. Sumator dodaje impulsy synchronizacji. Na wyjściu jest
  TEXT sygnał wizji 1 V międzyszczytowo na obciążeniu 75 Ω.
  TEXT Generator synchronizacji steruje odchylaniem kamery i sumatorem.
  TEXT Prawy przycisk na bloku pokazuje jego opis; lewy przycisk na bloku
  TEXT prowadzi do strony o nim.
  END_OF_PAGE

page 2
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 14
  TEXT ~Wybieranie tarczy~ w takt odbiornika
  TEXT Strumień wybiera tarczę tak, jak kineskop rysuje obraz: linia po
  TEXT linii, z ~wybieraniem międzyliniowym~ 2:1.
  RECTANGLE 60, 70, 300, 250
  CALC_A 0
  REPEAT 10
    LINE 70, 78+%A*16, 290, 84+%A*16
    CALC_A %A+1
  END_REPEAT
  SET_COLOURS 4, 4
  CALC_A 0
  REPEAT 10
    LINE 70, 86+%A*16, 290, 92+%A*16
    CALC_A %A+1
  END_REPEAT
  SET_COLOURS 0, 4
  MOVE_PEN 330, 76
  TEXT czarne: półobraz 1,
  TEXT linie nieparzyste
  TEXT
  SET_COLOURS 4, 4
  TEXT czerwone: półobraz 2,
  TEXT linie parzyste
  SET_COLOURS 0, 4
  TEXT
  TEXT 2 · 312,5 linii = 625 linii
  TEXT półobraz 20 ms (50 Hz)
  TEXT obraz 40 ms (25 Hz)
  MOVE_PEN 60, 256
  TEXT nie w skali (625 linii)
  MOVE_PEN 24, 278
  TEXT Każda linia tarczy jest odczytywana raz na obraz, czyli co 40 ms:
  TEXT półobraz 1 (20 ms) odczytuje linie nieparzyste, półobraz 2 parzyste.
  TEXT Przykład: 625 linii · 25 obrazów/s = 15 625 linii/s, więc linia
  TEXT trwa 1 / 15 625 Hz = 64 µs.
  TEXT Odchylaniem kamery sterują impulsy z ~generatora synchronizacji~, te
  TEXT same, które sumator dodaje do sygnału. Odbiornik, synchronizowany
  TEXT nimi, rysuje każdy punkt tam, gdzie kamera go odczytała.
  END_OF_PAGE

page 3
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 14
  TEXT ~Prąd odchylania linii~ w kamerze - przebieg piłokształtny
  # three line periods, 3 px per microsecond: 52 us of trace (rising, 156 px)
  # and 12 us of retrace (falling, 36 px), one period 192 px, from x 56
  LINE 50, 210, 50, 60
  LINE 50, 128, 630, 128
  CALC_D 0
  REPEAT 3
    CALC_A 56+%D*192
    LINE %A, 190, %A+52*3, 66
    CALC_D %D+1
  END_REPEAT
  SET_COLOURS 4, 4
  CALC_D 0
  REPEAT 3
    CALC_A 56+%D*192
    LINE %A+52*3, 66, %A+64*3, 190
    CALC_D %D+1
  END_REPEAT
  SET_COLOURS 0, 4
  LINE 56, 202, 248, 202
  LINE 56, 198, 56, 206
  LINE 212, 198, 212, 206
  LINE 248, 198, 248, 206
  MOVE_PEN 60, 208
  TEXT ruch roboczy 52 µs
  SET_COLOURS 4, 4
  MOVE_PEN 214, 222
  TEXT 12 µs
  SET_COLOURS 0, 4
  MOVE_PEN 300, 208
  TEXT okres linii H = 64 µs (na rysunku 3)
  MOVE_PEN 56, 44
  TEXT prąd
  MOVE_PEN 590, 108
  TEXT czas
  MOVE_PEN 24, 256
  TEXT Cewki odchylające kamery prowadzą strumień po tarczy prądem
  TEXT piłokształtnym: przez 52 µs strumień przebiega linię od lewej do
  TEXT prawej (~ruch roboczy~), w 12 µs wraca (czerwony ~powrót~). Powrót
  TEXT mieści się w ~wygaszaniu linii~, więc strumień jest wtedy wygaszony
  TEXT i nie odczytuje tarczy. Tak samo pracuje odchylanie pionowe, lecz
  TEXT z okresem półobrazu 20 ms; jego powrót mieści się w wygaszaniu
  TEXT półobrazu: 25 linii, czyli 25 · 64 µs = 1,6 ms.
  TEXT Przykład: 52 µs + 12 µs = 64 µs, a 64 µs · 312,5 = 20 ms.
  END_OF_PAGE

section 4
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 14
  TEXT ~Widikon~ - lampa analizująca z warstwą fotoprzewodzącą
  MOVE_PEN 20, 90
  PICTURE KAMVID.CGV
  MOVE_PEN 100, 62
  PLAIN_TEXT wyjście
  MOVE_PEN 188, 78
  PLAIN_TEXT opornik
  MOVE_PEN 286, 94
  PLAIN_TEXT +U
  MOVE_PEN 340, 100
  PLAIN_TEXT cewka skupiająca
  MOVE_PEN 330, 214
  PLAIN_TEXT cewki odchylające
  MOVE_PEN 8, 220
  PLAIN_TEXT obiektyw
  MOVE_PEN 84, 250
  PLAIN_TEXT tarcza i siatka
  MOVE_PEN 516, 216
  PLAIN_TEXT wyrzutnia
  MOVE_PEN 480, 40
  TEXT (nie w skali)
  MOVE_PEN 24, 280
  TEXT Widikon to lampa w szklanej bańce. Na wewnętrznej stronie okna leży
  TEXT przezroczysta ~płytka sygnałowa~, a na niej ~warstwa fotoprzewodząca~
  TEXT z trójsiarczku antymonu. Z tyłu ~wyrzutnia~ wysyła strumień wolnych
  TEXT elektronów; cewka skupiająca ogniskuje go, a cewki odchylające
  TEXT przesuwają go po tarczy. Siatka tuż przed tarczą wyhamowuje
  TEXT elektrony, więc dochodzą do niej powoli i prostopadle.
  TEXT Prawy przycisk na części rysunku pokazuje jej opis.
  END_OF_PAGE

page 5
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 14
  TEXT ~Jak widikon zamienia światło na prąd~
  TEXT Każdy punkt tarczy działa jak kondensator z opornikiem zależnym
  TEXT od oświetlenia. Schemat zastępczy trzech punktów:
  # three elements: capacitor in parallel with a light-dependent resistor
  LINE 60, 90, 540, 90
  CALC_A 0
  REPEAT 3
    CIRCLE 120+%A*150, 90, 2
    CIRCLE 170+%A*150, 90, 2
    LINE 120+%A*150, 90, 120+%A*150, 120
    LINE 104+%A*150, 120, 136+%A*150, 120
    LINE 104+%A*150, 126, 136+%A*150, 126
    LINE 120+%A*150, 126, 120+%A*150, 160
    LINE 170+%A*150, 90, 170+%A*150, 112
    RECTANGLE 164+%A*150, 112, 176+%A*150, 144
    LINE 170+%A*150, 144, 170+%A*150, 160
    LINE 120+%A*150, 160, 170+%A*150, 160
    CIRCLE 145+%A*150, 160, 2
    LINE 145+%A*150, 160, 145+%A*150, 176
    LINE 196+%A*150, 104, 182+%A*150, 118
    LINE 182+%A*150, 118, 186+%A*150, 112
    LINE 204+%A*150, 116, 190+%A*150, 130
    LINE 190+%A*150, 130, 194+%A*150, 124
    CALC_A %A+1
  END_REPEAT
  MOVE_PEN 548, 83
  TEXT +U
  MOVE_PEN 176, 66
  TEXT płytka sygnałowa (wspólna)
  MOVE_PEN 90, 116
  TEXT C
  MOVE_PEN 182, 134
  TEXT R
  MOVE_PEN 60, 182
  TEXT strumień wolnych elektronów dotyka po kolei punktów
  SET_COLOURS 4, 4
  LINE 100, 200, 500, 200
  LINE 500, 200, 490, 196
  LINE 500, 200, 490, 204
  SET_COLOURS 0, 4
  MOVE_PEN 24, 216
  TEXT Strumień, przechodząc po punkcie, ładuje jego tylną stronę do
  TEXT potencjału katody, więc ~kondensator~ punktu ma napięcie +U.
  TEXT Do następnego przejścia mija cały obraz, 40 ms. W tym czasie
  TEXT ~światło~ zmniejsza rezystancję R warstwy i ładunek odpływa: im jaśniej,
  TEXT tym więcej. Strumień uzupełnia brakujący ładunek, a prąd tego
  TEXT ładowania płynie przez opornik obciążenia - to jest ~prąd sygnału~,
  TEXT proporcjonalny do światła i bardzo mały: typowo ułamek µA.
  TEXT Lampa ~gromadzi ładunek~ przez cały czas między przejściami, a nie
  TEXT tylko w chwili odczytu - dlatego jest czuła.
  TEXT Przykład: punkt dwa razy jaśniejszy traci przez 40 ms dwa razy
  TEXT więcej ładunku i daje dwa razy większy prąd sygnału.
  END_OF_PAGE

page 6
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 14
  TEXT ~Plumbikon~ i wady lamp analizujących
  # a moving bright bar leaves a fading trail (the lag)
  RECTANGLE 60, 50, 580, 150
  FILLED_BAR 500, 66, 530, 134
  CALC_A 1
  REPEAT 6
    CALC_B 500-%A*40
    CALC_C 12-%A*2
    LINE %B, 66, %B, 134
    LINE %B+%C, 66, %B+%C, 134
    CALC_A %A+1
  END_REPEAT
  MOVE_PEN 60, 156
  TEXT jasny pręt w ruchu w prawo ciągnie za sobą smugę
  MOVE_PEN 24, 184
  TEXT ~Plumbikon~ (od 1962 r.) ma tarczę z tlenku ołowiu PbO w postaci
  TEXT warstwy p-n; ~satikon~ - z selenu, arsenu i telluru, używany
  TEXT w kamerach kolorowych lat 80. Obie lampy działają jak widikon,
  TEXT lecz mają znacznie mniejszą bezwładność.
  TEXT ~Bezwładność lampy~: przy słabym oświetleniu strumień nie doładowuje
  TEXT punktu tarczy w jednym przejściu; reszta sygnału wychodzi w kolejnych
  TEXT obrazach, więc jasne przedmioty w ruchu ~smużą~. Widikon ma jej
  TEXT najwięcej, dlatego w kamerach studyjnych pracowały plumbikony.
  TEXT ~Wypalenie tarczy~: długo oglądany jasny obraz zostawia na niej ślad.
  TEXT Kamery nie wolno kierować na słońce ani zostawiać długo nieruchomej
  TEXT na jednej scenie. Lampa potrzebuje też żarzenia, kilku napięć
  TEXT elektrod, starannego skupiania i czasu na nagrzanie, a z czasem
  TEXT się zużywa.
  END_OF_PAGE

section 7
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 14
  TEXT ~Przetwornik CCD~ - ładunek zamiast strumienia
  MOVE_PEN 40, 50
  PICTURE KAMCCD.CGV
  MOVE_PEN 386, 207
  TEXT wyjście
  MOVE_PEN 290, 244
  PLAIN_TEXT wzmacniacz
  MOVE_PEN 52, 248
  TEXT rejestr wyjściowy (linia)
  MOVE_PEN 360, 50
  TEXT komórki w kolumnach
  TEXT (nie w skali)
  TEXT
  TEXT Pierwsza matryca CCD
  TEXT w sprzedaży (1974 r.):
  TEXT 100 na 100 komórek.
  MOVE_PEN 24, 268
  TEXT ~Matryca CCD~ (wynaleziona w 1969 r.) to płytka krzemu z komórkami.
  TEXT Każda komórka to ~kondensator MOS~: światło uwalnia w krzemie
  TEXT elektrony, które zbierają się pod elektrodą - ładunek rośnie
  TEXT z ilością światła i z czasem naświetlania.
  TEXT Po półobrazie impulsy zegara przesuwają ładunki krok po kroku,
  TEXT jak wiadra w łańcuchu, kolumnami w dół do ~rejestru wyjściowego~,
  TEXT a z niego punkt po punkcie do wzmacniacza. Aby światło nie psuło
  TEXT ładunków w czasie przesuwu, przenosi się je najpierw szybko pod
  TEXT osłonę: do zasłoniętej połowy matrycy (~przesuw ramki~) albo do
  TEXT zasłoniętych kolumn obok komórek (~przesuw międzyliniowy~).
  END_OF_PAGE

page 8
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 14
  TEXT ~Kamera kolorowa z trzema lampami~
  MOVE_PEN 20, 36
  PICTURE KAMRGB.CGV
  SET_COLOURS 1, 1
  MOVE_PEN 66, 66
  TEXT lampa B
  SET_COLOURS 2, 2
  MOVE_PEN 330, 138
  TEXT lampa G
  SET_COLOURS 4, 4
  MOVE_PEN 174, 270
  TEXT lampa R
  SET_COLOURS 0, 4
  MOVE_PEN 452, 169
  TEXT Macierz
  MOVE_PEN 560, 169
  TEXT Koder
  MOVE_PEN 100, 206
  TEXT lustra
  MOVE_PEN 24, 320
  TEXT W kamerach studyjnych ~pryzmat~ lub ~lustra dichroiczne~ dzielą
  TEXT światło na trzy barwy podstawowe, a trzy lampy dają sygnały R, G, B.
  TEXT Macierz tworzy z nich ~luminancję~ Y = 0,299 R + 0,587 G + 0,114 B
  TEXT i sygnały różnicowe R-Y, B-Y; koder daje sygnał SECAM lub PAL.
  TEXT Przykład: żółty (R = G = 1, B = 0): Y = 0,299 + 0,587 = 0,886.
  TEXT Prawy przycisk na lustrach, lampach i blokach pokazuje ich opis.
  END_OF_PAGE

page 9
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 14
  TEXT ~Kamera z jedną lampą~, pokrycie rastrów i biel
  # a stripe filter: repeating R, G, B stripes in front of the target
  CALC_A 0
  REPEAT 8
    SET_COLOURS 4, 4
    FILLED_BAR 60+%A*30, 50, 68+%A*30, 130
    SET_COLOURS 2, 2
    FILLED_BAR 70+%A*30, 50, 78+%A*30, 130
    SET_COLOURS 1, 1
    FILLED_BAR 80+%A*30, 50, 88+%A*30, 130
    CALC_A %A+1
  END_REPEAT
  SET_COLOURS 0, 4
  MOVE_PEN 60, 136
  TEXT filtr paskowy R, G, B
  TEXT (nie w skali)
  # three rasters that do not cover each other
  SET_COLOURS 4, 4
  RECTANGLE 360, 50, 470, 120
  SET_COLOURS 2, 2
  RECTANGLE 366, 54, 476, 124
  SET_COLOURS 1, 1
  RECTANGLE 372, 58, 482, 128
  SET_COLOURS 0, 4
  RECTANGLE 510, 50, 620, 124
  MOVE_PEN 350, 136
  TEXT rastry przesunięte
  MOVE_PEN 510, 136
  TEXT pokryte
  MOVE_PEN 24, 176
  TEXT W kamerach amatorskich jest jedna lampa z ~filtrem paskowym~:
  TEXT na oknie leżą na przemian wąskie pionowe filtry R, G i B, a układy
  TEXT kamery rozdzielają sygnał jednej linii na trzy sygnały barw.
  TEXT Kamera z trzema lampami musi wybierać trzy tarcze identycznie:
  TEXT ten sam rozmiar, położenie i liniowość rastra. Błąd ~pokrycia~ daje
  TEXT barwne obwódki przy krawędziach przedmiotów; pokrycie ustawia się
  TEXT na obrazie siatki amplitudami i przesunięciami odchylania lamp.
  TEXT ~Ustawianie balansu bieli~: kamerę kieruje się na białą kartę
  TEXT i wyrównuje wzmocnienia R, G i B, aż sygnały R-Y i B-Y znikną.
  TEXT Przykład: dla bieli R = G = B = 1, więc Y = 1 i R-Y = B-Y = 0.
  TEXT Inne oświetlenie ma inną barwę - balans powtarza się po zmianie.
  END_OF_PAGE

section 10
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 14
  TEXT ~Przedwzmacniacz~ - typowy układ wejścia kamery z lampą
  MOVE_PEN 40, 40
  PICTURE KAMPRZ.CGV
  MOVE_PEN 34, 184
  TEXT tarcza
  MOVE_PEN 140, 88
  TEXT R
  MOVE_PEN 184, 53
  TEXT +U
  MOVE_PEN 210, 160
  TEXT C
  MOVE_PEN 320, 164
  TEXT tranzystor polowy
  MOVE_PEN 364, 53
  TEXT +U
  MOVE_PEN 488, 103
  TEXT do obróbki
  MOVE_PEN 24, 232
  TEXT Prąd sygnału z płytki sygnałowej płynie przez ~opornik obciążenia~
  TEXT do zasilania +U i daje na nim napięcie sygnału. Kondensator C
  TEXT przepuszcza sygnał, a odcina stałe napięcie płytki. Pierwszy
  TEXT stopień to ~tranzystor polowy~: ma bardzo dużą rezystancję wejścia
  TEXT i mały szum, a szum pierwszego stopnia decyduje o szumie obrazu,
  TEXT bo dalsze stopnie wzmacniają go razem z sygnałem.
  TEXT Przedwzmacniacz umieszcza się tuż przy lampie, w ekranie, i łączy
  TEXT z nią krótkim przewodem: każdy pikofarad pojemności wejścia obcina
  TEXT wysokie częstotliwości sygnału, a pasmo wizji sięga 6 MHz.
  TEXT Oscylogram za przedwzmacniaczem: schodki szarości linii bez impulsów
  TEXT synchronizacji - dodaje je dopiero sumator (strona 12).
  TEXT Prawy przycisk na elemencie schematu pokazuje jego opis.
  END_OF_PAGE

page 11
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 14
  TEXT ~Korekcja gamma~, wygaszanie i poziom czerni
  # axes 200 x 160 px; the curve y = x^0.45 (camera) and y = x^2.2 (tube), typical shapes
  LINE 80, 220, 300, 220
  LINE 80, 220, 80, 50
  LINE 80, 220, 280, 60
  # the first segments from the origin apart: 0 raised to a power is a fault
  LINE 80, 220, 90, 220-160*(1/20)^0.45
  CALC_A 1
  REPEAT 19
    LINE 80+%A*10, 220-160*(%A/20)^0.45, 90+%A*10, 220-160*((%A+1)/20)^0.45
    CALC_A %A+1
  END_REPEAT
  SET_COLOURS 4, 4
  LINE 80, 220, 90, 220-160*(1/20)^2.2
  CALC_A 1
  REPEAT 19
    LINE 80+%A*10, 220-160*(%A/20)^2.2, 90+%A*10, 220-160*((%A+1)/20)^2.2
    CALC_A %A+1
  END_REPEAT
  SET_COLOURS 0, 4
  MOVE_PEN 92, 90
  TEXT korekcja
  SET_COLOURS 4, 4
  MOVE_PEN 220, 204
  PLAIN_TEXT kineskop
  SET_COLOURS 0, 4
  MOVE_PEN 150, 170
  TEXT razem
  MOVE_PEN 70, 226
  TEXT 0
  MOVE_PEN 160, 226
  TEXT wejście
  MOVE_PEN 28, 44
  TEXT wyj.
  MOVE_PEN 76, 244
  TEXT krzywe typowe (kształt)
  MOVE_PEN 340, 60
  TEXT Kineskop daje jasność
  TEXT nieliniowo: połowa
  TEXT napięcia sterującego to
  TEXT znacznie mniej niż
  TEXT połowa jasności.
  TEXT Kamera zawczasu wzmacnia
  TEXT ciemne części bardziej
  TEXT niż jasne, tak że oba
  TEXT zniekształcenia się
  TEXT znoszą (linia prosta).
  MOVE_PEN 24, 270
  TEXT ~Korekcję gamma~ robi się raz, w kamerze, a nie w każdym odbiorniku.
  TEXT ~Wygaszanie~: w czasie powrotów (12 µs co linię, 25 linii co półobraz)
  TEXT obróbka zastępuje sygnał stałym poziomem wygaszania, aby powrót
  TEXT strumienia nie dał na ekranie żadnego śladu.
  TEXT ~Poziom czerni~: obróbka ustawia czerń obrazu na poziomie wygaszania
  TEXT (klamrowanie w czasie wygaszania linii) i obcina białe szczyty, by
  TEXT sygnał nie przekroczył poziomu bieli.
  END_OF_PAGE

page 12
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 14
  TEXT ~Sumator synchronizacji~ - sygnał jednej linii
  # one line of a grey scale: sync, back porch, eight steps from white to black,
  # front porch; 0.1 V = 20 px, blanking at y 200, sync tip at y 260, white at y 60
  LINE 40, 276, 620, 276
  LINE 40, 50, 40, 276
  LINE 36, 60, 44, 60
  LINE 36, 200, 44, 200
  LINE 36, 260, 44, 260
  MOVE_PEN 48, 44
  TEXT 1,0 V
  MOVE_PEN 48, 182
  TEXT 0,3 V
  MOVE_PEN 48, 246
  TEXT 0 V
  LINE 90, 200, 110, 200
  SET_COLOURS 4, 4
  LINE 110, 200, 110, 260
  LINE 110, 260, 148, 260
  LINE 148, 260, 148, 200
  SET_COLOURS 0, 4
  LINE 148, 200, 180, 200
  CALC_A 0
  CALC_B 200
  REPEAT 8
    CALC_C 60+%A*20
    LINE 180+%A*50, %B, 180+%A*50, %C
    LINE 180+%A*50, %C, 230+%A*50, %C
    CALC_B %C
    CALC_A %A+1
  END_REPEAT
  LINE 580, %B, 580, 200
  LINE 580, 200, 610, 200
  MOVE_PEN 154, 254
  SET_COLOURS 4, 4
  PLAIN_TEXT impuls synchronizacji 4,7 µs
  SET_COLOURS 0, 4
  MOVE_PEN 184, 212
  TEXT biel ... schodki szarości ... czerń
  MOVE_PEN 232, 236
  TEXT część czynna 52 µs (nie w skali)
  MOVE_PEN 24, 290
  TEXT Sumator dodaje do sygnału obrazu ~impulsy synchronizacji~ (czerwone)
  TEXT z generatora synchronizacji, w czasie wygaszania. Impulsy leżą
  TEXT 0,3 V poniżej poziomu wygaszania, a biel 0,7 V powyżej niego;
  TEXT czerń jest na poziomie wygaszania. Impuls synchronizacji linii
  TEXT trwa 4,7 µs, wygaszanie linii 12 µs.
  TEXT Przykład: szarość w połowie między czernią a bielą leży
  TEXT 0,3 V + 0,35 V = 0,65 V nad wierzchołkiem impulsów, a całość
  TEXT 0,3 V + 0,7 V = 1 V międzyszczytowo na 75 Ω.
  END_OF_PAGE

page 13
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 14
  TEXT ~Pomiar sygnału kamery~ oscyloskopem
  TEXT Kamerę kieruje się na planszę ze schodkami szarości, oświetloną
  TEXT równo. Wyjście kamery łączy się kablem 75 Ω z oscyloskopem
  TEXT i obciąża opornikiem 75 Ω (monitor ma go na wejściu).
  TEXT
  TEXT 1. Podstawa czasu tak, by na ekranie była jedna linia (64 µs),
  TEXT    synchronizacja od linii - obraz jak na poprzedniej stronie.
  TEXT 2. Cały sygnał: 1 V międzyszczytowo. Impulsy synchronizacji: 0,3 V
  TEXT    i 4,7 µs, wygaszanie linii: 12 µs, część czynna: 52 µs.
  TEXT 3. Czerń planszy na poziomie wygaszania; biel 0,7 V nad nim -
  TEXT    przysłoną i wzmocnieniem ustawia się biel bez obcinania.
  TEXT 4. Podstawa czasu na półobraz: co 20 ms przerwa wygaszania
  TEXT    półobrazu (około 1,6 ms).
  TEXT 5. W kamerze kolorowej na białej karcie sprawdza się, czy sygnały
  TEXT    R, G i B są równe.
  TEXT
  TEXT Przykład błędu pomiaru: wyjście kamery ma rezystancję 75 Ω. Bez
  TEXT opornika 75 Ω na końcu kabla nie ma dzielnika 75 Ω / 75 Ω, więc
  TEXT oscyloskop pokaże sygnał dwa razy większy: 2 · 1 V = 2 V. Dwa
  TEXT obciążenia naraz (monitor i opornik) dają 37,5 Ω i około 0,67 V.
  END_OF_PAGE

section 14
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 14
  TEXT ~Usterki kamery~ widziane na monitorze
  MOVE_PEN 24, 44
  TEXT ~Objaw na monitorze~
  MOVE_PEN 204, 44
  TEXT ~Blok~
  MOVE_PEN 380, 44
  TEXT ~Co zmierzyć~
  LINE 20, 60, 620, 60
  MOVE_PEN 24, 66
  TEXT brak obrazu, lecz
  TEXT synchronizacja jest
  MOVE_PEN 204, 66
  TEXT przetwornik,
  TEXT przedwzmacniacz
  MOVE_PEN 380, 66
  TEXT sygnał przedwzmacniacza
  TEXT i napięcie płytki
  MOVE_PEN 24, 100
  TEXT obraz przesuwa się w
  TEXT pionie lub rwie się
  MOVE_PEN 204, 100
  TEXT sumator, generator
  TEXT synchronizacji
  MOVE_PEN 380, 100
  TEXT impulsy 0,3 V, 4,7 µs
  TEXT na wyjściu kamery
  MOVE_PEN 24, 134
  TEXT smugi za jasnymi
  TEXT przedmiotami w ruchu
  MOVE_PEN 204, 134
  TEXT lampa (bezwładność),
  TEXT za mało światła
  MOVE_PEN 380, 134
  TEXT oświetlenie sceny,
  TEXT poziom bieli 0,7 V
  MOVE_PEN 24, 168
  TEXT stały ślad w jednym
  TEXT miejscu obrazu
  MOVE_PEN 204, 168
  TEXT tarcza wypalona
  MOVE_PEN 380, 168
  TEXT ślad przy zmianie sceny
  TEXT (wymiana lampy)
  MOVE_PEN 24, 202
  TEXT barwne obwódki przy
  TEXT krawędziach
  MOVE_PEN 204, 202
  TEXT odchylanie lamp
  TEXT (pokrycie rastrów)
  MOVE_PEN 380, 202
  TEXT obraz siatki, rastry
  TEXT R, G, B
  MOVE_PEN 24, 236
  TEXT biel zabarwiona
  MOVE_PEN 204, 236
  TEXT wzmocnienia R, G, B
  MOVE_PEN 380, 236
  TEXT R, G, B na białej
  TEXT karcie
  MOVE_PEN 24, 270
  TEXT szara czerń, mały
  TEXT kontrast
  MOVE_PEN 204, 270
  TEXT obróbka: poziom
  TEXT czerni
  MOVE_PEN 380, 270
  TEXT czerń na poziomie
  TEXT wygaszania
  MOVE_PEN 24, 304
  TEXT obraz za jasny,
  TEXT biel obcięta
  MOVE_PEN 204, 304
  TEXT wyjście kamery,
  TEXT obciążenie 75 Ω
  MOVE_PEN 380, 304
  TEXT 1 V na 75 Ω (2 V
  TEXT bez obciążenia)
  LINE 196, 40, 196, 334
  LINE 372, 40, 372, 334
  MOVE_PEN 24, 350
  TEXT Najpierw sprawdza się oscyloskopem sygnał na wyjściu kamery: jeśli
  TEXT jest dobry, usterka leży w kablu lub w monitorze, a nie w kamerze.
  END_OF_PAGE

page 15
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 14
  TEXT ~Zapamiętaj~
  TEXT - Kamera: obiektyw, przetwornik obrazu, przedwzmacniacz, obróbka
  TEXT   (gamma, wygaszanie, czerń), sumator dodający synchronizację.
  TEXT - Tarcza jest wybierana w takt odbiornika: 625 linii, linia 64 µs
  TEXT   (52 µs ruchu roboczego, 12 µs wygaszania), półobraz 20 ms,
  TEXT   obraz 40 ms; dany punkt odczytuje się raz na obraz.
  TEXT - Widikon: warstwa fotoprzewodząca (trójsiarczek antymonu), strumień
  TEXT   wolnych elektronów; prąd sygnału proporcjonalny do światła,
  TEXT   typowo ułamek µA. Plumbikon (PbO): mniejsza bezwładność.
  TEXT - Wady lamp: bezwładność (smugi) i wypalenie tarczy.
  TEXT - CCD: ładunek w kondensatorach MOS, przesuwany impulsami zegara
  TEXT   do rejestru wyjściowego; przesuw ramki lub międzyliniowy.
  TEXT - Kolor: w studiu pryzmat lub lustra dichroiczne i trzy lampy,
  TEXT   w kamerze amatorskiej jedna lampa z filtrem paskowym.
  TEXT   Y = 0,299 R + 0,587 G + 0,114 B.
  TEXT - Wyjście: 1 V międzyszczytowo na 75 Ω, synchronizacja 0,3 V,
  TEXT   biel 0,7 V nad wygaszaniem; czerń na poziomie wygaszania.
  TEXT - Pomiar zawsze z obciążeniem 75 Ω; bez niego oscyloskop pokaże 2 V.
  END_OF_PAGE
