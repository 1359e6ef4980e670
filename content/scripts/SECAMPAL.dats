# SYSTEMY SECAM I PAL: how the two systems carry colour and how their decoders work.

section 1
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 16
  TEXT ~Trzy systemy telewizji kolorowej~
  TEXT
  TEXT Pierwszy system, ~NTSC~, przesyła sygnały różnicowe modulacją
  TEXT kwadraturową podnośnej. Odcień barwy zależy od fazy podnośnej, więc
  TEXT każde przesunięcie fazy w torze transmisji (zależne od amplitudy
  TEXT sygnału, od odbić, od strojenia) zmienia barwę: twarze zielenieją lub
  TEXT sinieją. Odbiornik NTSC ma dlatego regulator odcienia.
  TEXT
  TEXT Dwa systemy europejskie rozwiązują tę wadę na dwa sposoby:
  TEXT   - ~PAL~ odwraca co linię fazę składowej V, a odbiornik uśrednia
  TEXT     dwie kolejne linie: błąd fazy znosi się,
  TEXT   - ~SECAM~ przesyła w każdej linii tylko jeden sygnał różnicowy,
  TEXT     na przemian DR i DB, modulacją częstotliwości; odbiornik pamięta
  TEXT     poprzednią linię w linii opóźniającej.
  TEXT
  TEXT W obu systemach linia ma 64 mikrosekundy, a obraz 625 linii i 50 pól
  TEXT na sekundę. Oba płacą za odporność na błędy o połowę mniejszą
  TEXT rozdzielczością barw w pionie, której oko prawie nie zauważa.
  END_OF_PAGE

section 2
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 16
  TEXT ~PAL: przemiana fazy co linię~
  TEXT
  TEXT W linii n nadajnik wysyła U + V, w linii n+1 U - V. Gdy tor przesunie
  TEXT fazę o ten sam kąt w obu liniach, po odwróceniu V w odbiorniku błąd
  TEXT raz dodaje się, a raz odejmuje od kąta barwy. Suma wektorów z dwóch
  TEXT linii ma właściwy kąt, tylko nieco mniejszą długość (razy cos błędu).
  LINE 200, 340, 470, 340
  LINE 200, 340, 200, 130
  WAIT 300
  LINE 200, 340, 221, 222
  MOVE_PEN 226, 206
  TEXT linia n (+20 stopni)
  WAIT 300
  LINE 200, 340, 292, 263
  MOVE_PEN 300, 254
  TEXT linia n+1 (-20 stopni)
  WAIT 300
  SET_COLOURS 4, 4
  LINE 200, 340, 256, 242
  LINE 201, 340, 257, 242
  MOVE_PEN 262, 230
  TEXT średnia: kąt właściwy
  SET_COLOURS 0, 4
  MOVE_PEN 478, 333
  TEXT U
  MOVE_PEN 208, 124
  TEXT V
  MOVE_PEN 24, 360
  TEXT Błąd fazy zamienia się w niewielki spadek nasycenia, którego oko nie
  TEXT widzi. Uśrednianie robi linia opóźniająca 64 mikrosekundy.
  END_OF_PAGE

page 3
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 16
  TEXT ~Dekoder PAL~
  TEXT Prawy przycisk na bloku - opis; lewy na przełączniku - strona o nim.
  MOVE_PEN 0, 0
  PICTURE SPPAL.CGV
  SET_VARIABLE 6=4
  MOVE_PEN 41, 161
  TEXT WZM. C
  MOVE_PEN 166, 93
  TEXT LINIA 64
  MOVE_PEN 341, 93
  TEXT SUMA
  MOVE_PEN 341, 205
  TEXT RÓŻN.
  MOVE_PEN 453, 93
  TEXT DEMOD U
  MOVE_PEN 453, 205
  TEXT DEMOD V
  MOVE_PEN 596, 93
  TEXT B-Y
  MOVE_PEN 596, 205
  TEXT R-Y
  MOVE_PEN 317, 291
  TEXT GEN. FP
  MOVE_PEN 461, 291
  TEXT PRZEŁ.
  MOVE_PEN 24, 330
  TEXT ~Linia opóźniająca PAL~ to płytka szklana z przetwornikami
  TEXT piezoelektrycznymi: fala ultradźwiękowa biegnie w niej około 64 mikro-
  TEXT sekund (dokładnie tyle, ile trwa całkowita liczba okresów podnośnej).
  TEXT Suma linii bieżącej i opóźnionej daje samą składową U, różnica samą V.
  TEXT Opóźnienie i tłumienie linii ustawia się cewką i potencjometrem.
  END_OF_PAGE

page 4
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 16
  TEXT ~Przełącznik PAL i identyfikacja~
  TEXT
  TEXT Demodulator V musi dostać podnośną odwracaną co linię w takt nadajnika.
  TEXT Robi to ~przełącznik PAL~: przerzutnik sterowany impulsami linii,
  TEXT o częstotliwości 15625/2 = 7812,5 Hz. Który stan jest właściwy, mówi
  TEXT burst: jego faza przemienia się co linię, 135 i 225 stopni. Detektor
  TEXT fazy generatora daje więc napięcie o częstotliwości 7,8 kHz - sygnał
  TEXT identyfikacji, który ustawia przerzutnik.
  CALC_A 0
  REPEAT 8
    CALC_B 230-30*COS(%A*3.14159265)
    LINE 60+%A*64, %B, 124+%A*64, %B
    LINE 124+%A*64, 200, 124+%A*64, 260
    CALC_A %A+1
  END_REPEAT
  MOVE_PEN 60, 270
  TEXT linia:  n      n+1     n+2     n+3     n+4     n+5     n+6     n+7
  MOVE_PEN 60, 284
  TEXT V:     +V     -V      +V      -V      +V      -V      +V      -V
  MOVE_PEN 24, 310
  TEXT Gdy przerzutnik stoi w złej fazie, demodulator V daje -(R-Y): twarze
  TEXT są zielone, niebo czerwonawe. Gdy linia opóźniająca ma złe tłumienie
  TEXT lub opóźnienie, składowe U i V nie rozdzielają się całkowicie
  TEXT i na barwnych polach widać poziome pasy jak ~żaluzje~ (na przemian
  TEXT jaśniejsze i ciemniejsze linie). Brak sygnału identyfikacji wyłącza
  TEXT kolor przez wyłącznik koloru.
  END_OF_PAGE

section 5
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 16
  TEXT ~SECAM: modulacja częstotliwości i linie na przemian~
  TEXT
  TEXT SECAM przesyła w jednej linii sygnał ~DR~ = -1,9 (R-Y), w następnej
  TEXT ~DB~ = 1,5 (B-Y). Każdy moduluje częstotliwość własnej podnośnej:
  TEXT            DR: f0R = 4,40625 MHz, dewiacja 280 kHz
  TEXT            DB: f0B = 4,25 MHz,    dewiacja 230 kHz
  TEXT Podnośna jest nadawana zawsze, także przy szarym obrazie. Aby była
  TEXT mało widoczna, nadajnik ją osłabia w pobliżu 4,286 MHz (preemfaza
  TEXT w.cz., "odwrócony dzwon"), a sygnały różnicowe wstępnie podbija
  TEXT (preemfaza wizyjna). Przebieg FM: częstotliwość rośnie z sygnałem.
  CALC_A 0
  CALC_B 0
  CALC_D 270
  REPEAT 140
    CALC_B %B+0.3+0.9*%A/140
    CALC_C 270-30*SIN(%B)
    LINE 36+%A*4, %D, 40+%A*4, %C
    CALC_D %C
    CALC_A %A+1
  END_REPEAT
  MOVE_PEN 24, 320
  TEXT Modulacja częstotliwości nie czuje błędów fazy ani zmian amplitudy,
  TEXT więc SECAM nie ma regulacji odcienia i dobrze znosi długie tory
  TEXT przesyłowe i zapis na taśmie. Wadą jest widoczna podnośna i to, że
  TEXT sygnałów SECAM nie można po prostu zmieszać w studiu (mieszanie
  TEXT robi się na sygnałach różnicowych, przed koderem).
  END_OF_PAGE

page 6
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 16
  TEXT ~Dekoder SECAM~
  TEXT Prawy przycisk na bloku - opis.
  MOVE_PEN 0, 0
  PICTURE SPSECAM.CGV
  MOVE_PEN 45, 161
  TEXT FILTR
  MOVE_PEN 151, 161
  TEXT OGRAN.
  MOVE_PEN 263, 93
  TEXT LINIA 64
  MOVE_PEN 485, 163
  TEXT DEMOD R
  MOVE_PEN 485, 209
  TEXT DEMOD B
  MOVE_PEN 596, 163
  TEXT R-Y
  MOVE_PEN 596, 209
  TEXT B-Y
  MOVE_PEN 376, 291
  TEXT IDENT.
  MOVE_PEN 24, 330
  TEXT W każdej linii odbiornik ma dwa sygnały: bieżący i opóźniony
  TEXT o 64 mikrosekundy. ~Przełącznik elektroniczny~ co linię zamienia
  TEXT drogi, aby do demodulatora R zawsze szedł DR, a do B - DB. Linia
  TEXT opóźniająca SECAM nie musi być tak dokładna jak PAL: wystarczy, że
  TEXT opóźnia o czas linii, faza nie ma znaczenia.
  END_OF_PAGE

page 7
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 16
  TEXT ~Identyfikacja w SECAM~
  TEXT
  TEXT Przełącznik musi wiedzieć, która linia niesie DR, a która DB.
  TEXT Nadajnik wysyła więc ~sygnały identyfikacji~:
  TEXT   - w impulsie wygaszania pola, w liniach 7-15 każdego pola:
  TEXT     podnośną odchyloną do 3,9 MHz (DR) lub 4,75 MHz (DB); na
  TEXT     oscyloskopie wyglądają one jak "butelki",
  TEXT   - później także w tylnym progu impulsu wygaszania linii, gdzie
  TEXT     podnośna niezmodulowana ma w każdej linii częstotliwość f0R
  TEXT     lub f0B.
  TEXT Układ identyfikacji porównuje te częstotliwości i ustawia przerzutnik.
  TEXT
  TEXT Gdy przełącznik stoi w złej fazie, DR idzie do demodulatora B i na
  TEXT odwrót: barwy są całkiem fałszywe. Brak identyfikacji wyłącza kolor.
  TEXT
  TEXT Odbiorniki dwusystemowe PAL/SECAM mają wspólną linię 64 mikrosekundy
  TEXT i układ, który sam rozpoznaje system po sygnałach identyfikacji
  TEXT i przełącza dekoder.
  END_OF_PAGE

section 8
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 16
  TEXT ~PAL i SECAM - porównanie i usterki~
  TEXT
  TEXT                        PAL                  SECAM
  TEXT Modulacja podnośnej    kwadraturowa (AM)    częstotliwości (FM)
  TEXT Podnośna               4,43361875 MHz       4,25 i 4,40625 MHz
  TEXT W jednej linii         U i V                DR albo DB
  TEXT Linia opóźniająca      64 mikros., dokładna 64 mikros., prostsza
  TEXT Identyfikacja          faza burstu          sygnały w wygaszaniu
  TEXT Podnośna przy szarym   brak                 nadawana zawsze
  TEXT
  TEXT Usterki dekodera PAL: żaluzje na barwnych polach (linia opóźniająca,
  TEXT jej regulacja), barwy zamienione (faza przełącznika PAL), brak koloru
  TEXT (burst, generator, identyfikacja).
  TEXT Usterki dekodera SECAM: barwy fałszywe (faza przełącznika), brak
  TEXT jednej barwy (demodulator R lub B), barwne smugi za konturami
  TEXT (odstrojony filtr dzwonowy lub deemfaza), brak koloru (identyfikacja).
  TEXT
  TEXT Odbiornik tylko PAL pokaże audycję SECAM czarno-białą i na odwrót.
  END_OF_PAGE
