# KAMERY TV: television cameras - the vidicon, the scanning, the signal of a line,
# the colour camera with three tubes, and the CCD sensor.

section 1
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 14
  TEXT ~KAMERY TELEWIZYJNE~ - początek toru telewizyjnego
  TEXT Kamera zamienia obraz optyczny sceny na ~sygnał wizji~.
  MOVE_PEN 20, 70
  PICTURE KAMBLOK.CGV
  MOVE_PEN 68, 104
  TEXT Lampa
  MOVE_PEN 184, 104
  TEXT Wzmacn.
  MOVE_PEN 308, 104
  TEXT Obróbka
  MOVE_PEN 424, 104
  TEXT Mieszacz
  MOVE_PEN 252, 204
  TEXT Gen. sync.
  MOVE_PEN 540, 90
  TEXT 1 V
  SET_VARIABLE 2=2
  SET_VARIABLE 6=5
  MOVE_PEN 24, 260
  TEXT Obiektyw rzutuje obraz na ~przetwornik obrazu~: lampę analizującą
  TEXT albo półprzewodnikową matrycę ~CCD~. Przetwornik daje bardzo słaby
  TEXT sygnał, który przedwzmacniacz podnosi, a układy obróbki ustalają
  TEXT poziom czerni, korygują charakterystykę (~gamma~) i wygaszają
  TEXT sygnał w czasie powrotów. Mieszacz dodaje impulsy synchronizacji.
  TEXT Na wyjściu: sygnał wizji 1 V międzyszczytowo na obciążeniu 75 omów.
  TEXT Kliknij lewym przyciskiem lampę albo generator synchronizacji.
  END_OF_PAGE

section 2
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 14
  TEXT ~Widikon~ - lampa analizująca z warstwą fotoprzewodzącą
  MOVE_PEN 20, 70
  PICTURE KAMVID.CGV
  MOVE_PEN 280, 60
  TEXT +U (20-60 V)
  MOVE_PEN 124, 40
  TEXT wyjście
  MOVE_PEN 200, 230
  TEXT cewka skupiająca
  MOVE_PEN 24, 260
  TEXT Widikon to szklana bańka o średnicy 17 lub 25 mm (2/3 i 1 cala).
  TEXT Na wewnętrznej stronie okna leży przezroczysta ~płytka sygnałowa~,
  TEXT a na niej ~warstwa fotoprzewodząca~ (np. trójsiarczek antymonu).
  TEXT Z tyłu ~wyrzutnia~ wysyła strumień wolnych elektronów; cewka
  TEXT skupiająca ogniskuje go, a cewki odchylające przesuwają po tarczy.
  TEXT Siatka tuż przed tarczą wyhamowuje elektrony, więc padają one
  TEXT prostopadle i nie wybijają elektronów wtórnych.
  TEXT Prawy przycisk na częściach rysunku pokaże ich opis.
  END_OF_PAGE

page 3
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 14
  TEXT ~Jak widikon zamienia światło na prąd~
  TEXT Każdy punkt tarczy działa jak kondensator z opornikiem zależnym
  TEXT od oświetlenia. Schemat zastępczy trzech punktów:
  # three elements: capacitor in parallel with a light-dependent resistor
  LINE 60, 90, 560, 90
  CALC_A 0
  REPEAT 3
    LINE 120+%A*150, 90, 120+%A*150, 120
    LINE 104+%A*150, 120, 136+%A*150, 120
    LINE 104+%A*150, 126, 136+%A*150, 126
    LINE 120+%A*150, 126, 120+%A*150, 170
    LINE 120+%A*150, 100, 170+%A*150, 100
    RECTANGLE 164+%A*150, 112, 176+%A*150, 144
    LINE 170+%A*150, 100, 170+%A*150, 112
    LINE 170+%A*150, 144, 170+%A*150, 160
    LINE 120+%A*150, 160, 170+%A*150, 160
    LINE 186+%A*150, 112, 178+%A*150, 120
    LINE 192+%A*150, 118, 184+%A*150, 126
    CALC_A %A+1
  END_REPEAT
  CIRCLE 120, 180, 4
  CIRCLE 270, 180, 4
  CIRCLE 420, 180, 4
  LINE 420, 196, 460, 186
  LINE 460, 186, 500, 196
  MOVE_PEN 470, 96
  TEXT płytka +U
  MOVE_PEN 440, 204
  TEXT strumień
  MOVE_PEN 24, 230
  TEXT Strumień przechodząc po punkcie ładuje jego tylną stronę do
  TEXT potencjału katody (0 V) - ~kondensator~ ma wtedy napięcie +U.
  TEXT Przez 20 ms do następnego przejścia ~światło~ zmniejsza opór warstwy
  TEXT i ładunek odpływa: im jaśniej, tym więcej. Strumień uzupełnia
  TEXT brakujący ładunek, a prąd tego ładowania płynie przez opornik
  TEXT obciążenia - to jest ~sygnał~. Jego wartość: ok. 0,1-0,3 uA.
  TEXT Lampa ~gromadzi ładunek~ przez cały półobraz, dlatego jest czuła.
  END_OF_PAGE

page 4
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 14
  TEXT ~Wady lamp analizujących~
  # a moving bright bar leaves a fading trail (the lag)
  RECTANGLE 60, 60, 580, 180
  FILLED_BAR 500, 80, 530, 160
  CALC_A 1
  REPEAT 6
    CALC_B 500-%A*40
    CALC_C 12-%A*2
    LINE %B, 80, %B, 160
    LINE %B+%C, 80, %B+%C, 160
    CALC_A %A+1
  END_REPEAT
  MOVE_PEN 60, 186
  TEXT jasny przedmiot w ruchu ciągnie za sobą smugę
  MOVE_PEN 24, 220
  TEXT ~Bezwładność~: przy słabym oświetleniu warstwa nie rozładowuje się
  TEXT w jednym przejściu, więc poruszające się jasne przedmioty
  TEXT ~smużą~. Widikon ma jej dużo; ~plumbikon~ (warstwa tlenku ołowiu)
  TEXT znacznie mniej, dlatego pracował w kamerach studyjnych.
  TEXT ~Wypalenie~: długo oglądany jasny obraz zostawia ślad na tarczy.
  TEXT Kamery nie wolno kierować na słońce ani zostawiać na jednej scenie.
  TEXT Lampa potrzebuje też żarzenia, napięć kilkuset woltów, starannego
  TEXT skupiania i czasu na rozgrzanie; zużywa się po kilku tysiącach godzin.
  END_OF_PAGE

section 5
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 14
  TEXT ~Wybieranie obrazu~
  TEXT Strumień wybiera tarczę tak samo, jak kineskop rysuje obraz:
  TEXT linia po linii, z ~wybieraniem międzyliniowym~.
  RECTANGLE 60, 70, 300, 250
  CALC_A 0
  REPEAT 10
    LINE 70, 80+%A*16, 290, 86+%A*16
    CALC_A %A+1
  END_REPEAT
  SET_COLOURS 4, 4
  CALC_A 0
  REPEAT 10
    LINE 70, 88+%A*16, 290, 94+%A*16
    CALC_A %A+1
  END_REPEAT
  SET_COLOURS 0, 4
  MOVE_PEN 340, 80
  TEXT czarne: półobraz 1,
  TEXT linie nieparzyste
  TEXT
  SET_COLOURS 4, 4
  TEXT czerwone: półobraz 2,
  TEXT linie parzyste
  SET_COLOURS 0, 4
  TEXT
  TEXT 2 x 312,5 linii = 625 linii
  TEXT 50 półobrazów = 25 obrazów/s
  MOVE_PEN 24, 270
  TEXT Odchylanie kamery sterują impulsy z ~generatora synchronizacji~,
  TEXT tego samego, który daje impulsy do sygnału. Dzięki temu odbiornik,
  TEXT synchronizowany tymi impulsami, rysuje każdy punkt w tym miejscu,
  TEXT w którym kamera go odczytała.
  TEXT Linia trwa 64 us (15625 Hz), półobraz 20 ms (50 Hz). W czasie
  TEXT ~powrotów~ strumień jest wygaszany i nie odczytuje tarczy.
  END_OF_PAGE

page 6
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 14
  TEXT ~Sygnał jednej linii~ - schody szarości z kamery
  # one line: sync pulse, back porch, eight grey steps, front porch
  LINE 40, 240, 600, 240
  LINE 40, 90, 40, 250
  LINE 36, 100, 44, 100
  LINE 36, 194, 44, 194
  LINE 36, 240, 44, 240
  MOVE_PEN 46, 94
  TEXT 100%
  MOVE_PEN 46, 188
  TEXT 30%
  LINE 60, 194, 76, 194
  LINE 76, 194, 76, 240
  LINE 76, 240, 110, 240
  LINE 110, 240, 110, 194
  LINE 110, 194, 150, 194
  CALC_A 0
  CALC_B 194
  REPEAT 8
    CALC_C 100+%A*94/7
    LINE 150+%A*52, %B, 150+%A*52, %C
    LINE 150+%A*52, %C, 202+%A*52, %C
    CALC_B %C
    CALC_A %A+1
  END_REPEAT
  LINE 566, %B, 566, 194
  LINE 566, 194, 590, 194
  MOVE_PEN 70, 250
  TEXT synchr.
  MOVE_PEN 150, 250
  TEXT część czynna 52 us, od bieli do czerni
  MOVE_PEN 24, 290
  TEXT Poziomy sygnału: ~impulsy synchronizacji~ 0 %, czerń 30 %, biel
  TEXT 100 %; w woltach 0,3 V synchronizacji i 0,7 V treści obrazu.
  TEXT Impuls synchronizacji linii trwa 4,7 us, wygaszanie ok. 12 us.
  TEXT Kineskop odtwarza jasność nieliniowo (~gamma~ ok. 2,2), więc
  TEXT kamera z góry zniekształca sygnał odwrotnie (korekcja gamma).
  END_OF_PAGE

section 7
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 14
  TEXT ~Kamera kolorowa z trzema lampami~
  MOVE_PEN 20, 60
  PICTURE KAMRGB.CGV
  MOVE_PEN 146, 94
  TEXT B
  MOVE_PEN 356, 194
  TEXT G
  MOVE_PEN 256, 294
  TEXT R
  MOVE_PEN 444, 194
  TEXT Macierz
  MOVE_PEN 552, 194
  TEXT Koder
  MOVE_PEN 24, 342
  TEXT ~Lustra dichroiczne~ (lub pryzmat) dzielą światło na trzy barwy
  TEXT podstawowe. Trzy lampy dają sygnały R, G i B; macierz tworzy z nich
  TEXT ~luminancję~ Y i sygnały różnicowe, a koder - sygnał PAL lub SECAM.
  TEXT Rysunek: prawy przycisk na lustrach, lampach i blokach.
  END_OF_PAGE

page 8
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 14
  TEXT ~Pokrycie rastrów i balans bieli~
  # three rasters that do not cover each other: colour fringes at an edge
  SET_COLOURS 4, 4
  RECTANGLE 100, 70, 260, 190
  SET_COLOURS 2, 2
  RECTANGLE 106, 74, 266, 194
  SET_COLOURS 1, 1
  RECTANGLE 112, 78, 272, 198
  SET_COLOURS 0, 4
  MOVE_PEN 84, 210
  TEXT rastry R, G i B przesunięte
  RECTANGLE 380, 70, 540, 190
  MOVE_PEN 380, 210
  TEXT rastry pokryte
  MOVE_PEN 24, 250
  TEXT Trzy lampy muszą wybierać swoje tarcze identycznie: ten sam rozmiar,
  TEXT położenie i liniowość rastra. Błąd ~pokrycia~ daje barwne obwódki
  TEXT przy krawędziach przedmiotów. Kamerę ustawia się na obrazie
  TEXT siatki, regulując amplitudy i przesunięcia odchylania lamp.
  TEXT ~Balans bieli~: przed zdjęciami kamerę kieruje się na białą kartę
  TEXT i wyrównuje wzmocnienia R, G i B, aż sygnały różnicowe R-Y i B-Y
  TEXT znikną. Światło żarówki (ok. 3200 K) i dzienne (ok. 5600 K) mają
  TEXT inną barwę, więc balans powtarza się po zmianie oświetlenia.
  END_OF_PAGE

section 9
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 14
  TEXT ~Przetwornik CCD~ - koniec lamp w kamerach
  MOVE_PEN 40, 70
  PICTURE KAMCCD.CGV
  MOVE_PEN 384, 232
  TEXT wyjście
  MOVE_PEN 384, 80
  TEXT Matryca ~CCD~: setki
  TEXT tysięcy komórek na
  TEXT płytce krzemu.
  TEXT Przykład: 500 x 582
  TEXT komórek na obrazie
  TEXT 625-liniowym.
  MOVE_PEN 24, 290
  TEXT Każda komórka to ~kondensator MOS~: fotony uwalniają w krzemie
  TEXT elektrony, które zbierają się pod elektrodą. Po półobrazie ładunki
  TEXT przesuwa się krok po kroku, jak wiadra w łańcuchu, kolumnami w dół
  TEXT do ~rejestru wyjściowego~, a z niego punkt po punkcie na wzmacniacz.
  TEXT Wybieranie robią impulsy zegara - nie ma strumienia elektronów.
  END_OF_PAGE

page 10
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 14
  TEXT ~Lampa czy CCD~ - porównanie
  RECTANGLE 20, 44, 620, 268
  LINE 220, 44, 220, 268
  LINE 420, 44, 420, 268
  CALC_A 1
  REPEAT 7
    LINE 20, 44+%A*28, 620, 44+%A*28
    CALC_A %A+1
  END_REPEAT
  MOVE_PEN 30, 52
  TEXT ~Cecha~
  TEXT
  TEXT wybieranie
  TEXT
  TEXT bezwładność
  TEXT
  TEXT wypalenie
  TEXT
  TEXT geometria rastra
  TEXT
  TEXT zasilanie
  TEXT
  TEXT wymiary, trwałość
  TEXT
  TEXT kolor
  MOVE_PEN 230, 52
  TEXT ~Lampa (widikon)~
  TEXT
  TEXT strumień elektronów
  TEXT
  TEXT smugi za ruchem
  TEXT
  TEXT możliwe
  TEXT
  TEXT zależy od odchylania
  TEXT
  TEXT setki woltów, żarzenie
  TEXT
  TEXT duże, tysiące godzin
  TEXT
  TEXT trzy lampy i pokrycie
  MOVE_PEN 430, 52
  TEXT ~Matryca CCD~
  TEXT
  TEXT impulsy zegara
  TEXT
  TEXT praktycznie brak
  TEXT
  TEXT nie występuje
  TEXT
  TEXT stała, bez regulacji
  TEXT
  TEXT kilka do 15 V
  TEXT
  TEXT małe, bardzo trwałe
  TEXT
  TEXT trzy matryce lub filtr
  MOVE_PEN 24, 290
  TEXT Wada CCD: przy bardzo jasnym punkcie ładunek przelewa się do
  TEXT sąsiednich komórek i powstaje pionowa jasna smuga. Kamery
  TEXT amatorskie mają jedną matrycę z mozaiką filtrów barwnych, a kamery
  TEXT studyjne - trzy matryce za pryzmatem, tak jak dawniej trzy lampy.
  END_OF_PAGE
