# SCHEMAT BLOKOWY MONO: the block diagram of a black-and-white receiver, in three sections.

section 1
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Schemat blokowy odbiornika czarno-białego~
  TEXT Odbiornik zamienia sygnał kanału w obraz na ekranie i dźwięk w głośniku.
  TEXT Tor wizji biegnie w górnym rzędzie, pod nim odchylanie i tor fonii.
  MOVE_PEN 0, 0
  PICTURE SBMSCHEM.CGV
  MOVE_PEN 8, 78
  TEXT Antena
  MOVE_PEN 64, 126
  TEXT Głowica
  TEXT w.cz.
  MOVE_PEN 179, 126
  TEXT Wzm. p.cz.
  TEXT wizji
  MOVE_PEN 294, 126
  TEXT Detektor
  TEXT wizji
  MOVE_PEN 409, 126
  TEXT Wzmacniacz
  TEXT wizji
  MOVE_PEN 530, 90
  TEXT Kineskop
  MOVE_PEN 207, 218
  TEXT ARW
  MOVE_PEN 409, 211
  TEXT Separator
  TEXT synchr.
  MOVE_PEN 524, 211
  TEXT Odchylanie
  TEXT poziome
  MOVE_PEN 524, 271
  TEXT Odchylanie
  TEXT pionowe
  MOVE_PEN 179, 326
  TEXT Wzm. p.cz.
  TEXT fonii
  MOVE_PEN 294, 326
  TEXT Detektor
  TEXT FM
  MOVE_PEN 409, 326
  TEXT Wzmacniacz
  TEXT m.cz.
  MOVE_PEN 560, 334
  TEXT Głośnik
  MOVE_PEN 24, 375
  TEXT Prawy przycisk na bloku pokazuje jego opis, lewy prowadzi do strony,
  TEXT która go omawia. Kolejne strony przechodzą przez wszystkie tory.
  SET_VARIABLE 2=2
  SET_VARIABLE 3=2
  SET_VARIABLE 4=2
  SET_VARIABLE 5=2
  SET_VARIABLE 7=5
  SET_VARIABLE 8=4
  SET_VARIABLE 9=4
  SET_VARIABLE 10=4
  SET_VARIABLE 11=3
  SET_VARIABLE 12=3
  SET_VARIABLE 13=3
  END_OF_PAGE

page 2
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Tor wizji~: od anteny do kineskopu
  TEXT Głowica w.cz. wybiera ~kanał~ i przemienia go na ~częstotliwość pośrednią~
  TEXT (38 MHz dla wizji). Wzmacniacz p.cz. wzmacnia ją i kształtuje pasmo.
  MOVE_PEN 0, 0
  PICTURE SBMSCHEM.CGV
  MOVE_PEN 8, 78
  TEXT Antena
  MOVE_PEN 64, 126
  TEXT Głowica
  TEXT w.cz.
  MOVE_PEN 179, 126
  TEXT Wzm. p.cz.
  TEXT wizji
  MOVE_PEN 294, 126
  TEXT Detektor
  TEXT wizji
  MOVE_PEN 409, 126
  TEXT Wzmacniacz
  TEXT wizji
  MOVE_PEN 530, 90
  TEXT Kineskop
  MOVE_PEN 207, 218
  TEXT ARW
  MOVE_PEN 409, 211
  TEXT Separator
  TEXT synchr.
  MOVE_PEN 524, 211
  TEXT Odchylanie
  TEXT poziome
  MOVE_PEN 524, 271
  TEXT Odchylanie
  TEXT pionowe
  MOVE_PEN 179, 326
  TEXT Wzm. p.cz.
  TEXT fonii
  MOVE_PEN 294, 326
  TEXT Detektor
  TEXT FM
  MOVE_PEN 409, 326
  TEXT Wzmacniacz
  TEXT m.cz.
  MOVE_PEN 560, 334
  TEXT Głośnik
  MOVE_PEN 24, 375
  TEXT Detektor wizji odzyskuje ~sygnał wizji~ (0..6 MHz), wzmacniacz wizji
  TEXT podnosi go do kilkudziesięciu woltów i steruje katodą kineskopu.
  WAIT 600
  MARK_AREA 1
  WAIT 400
  MARK_AREA 2
  WAIT 400
  MARK_AREA 3
  WAIT 400
  MARK_AREA 4
  WAIT 400
  MARK_AREA 5
  WAIT 400
  MARK_AREA 6
  END_OF_PAGE

page 3
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Tor fonii~: fonia różnicowa 6,5 MHz
  TEXT W detektorze wizji nośna wizji (38 MHz) miesza się z nośną fonii
  TEXT (31,5 MHz). Ich różnica, 6,5 MHz, niesie dźwięk z modulacją FM.
  MOVE_PEN 0, 0
  PICTURE SBMSCHEM.CGV
  MOVE_PEN 8, 78
  TEXT Antena
  MOVE_PEN 64, 126
  TEXT Głowica
  TEXT w.cz.
  MOVE_PEN 179, 126
  TEXT Wzm. p.cz.
  TEXT wizji
  MOVE_PEN 294, 126
  TEXT Detektor
  TEXT wizji
  MOVE_PEN 409, 126
  TEXT Wzmacniacz
  TEXT wizji
  MOVE_PEN 530, 90
  TEXT Kineskop
  MOVE_PEN 207, 218
  TEXT ARW
  MOVE_PEN 409, 211
  TEXT Separator
  TEXT synchr.
  MOVE_PEN 524, 211
  TEXT Odchylanie
  TEXT poziome
  MOVE_PEN 524, 271
  TEXT Odchylanie
  TEXT pionowe
  MOVE_PEN 179, 326
  TEXT Wzm. p.cz.
  TEXT fonii
  MOVE_PEN 294, 326
  TEXT Detektor
  TEXT FM
  MOVE_PEN 409, 326
  TEXT Wzmacniacz
  TEXT m.cz.
  MOVE_PEN 560, 334
  TEXT Głośnik
  MOVE_PEN 24, 375
  TEXT Wzmacniacz p.cz. fonii ogranicza amplitudę, detektor FM odzyskuje
  TEXT sygnał akustyczny, a wzmacniacz m.cz. daje moc kilku watów.
  WAIT 600
  MARK_AREA 4
  WAIT 400
  MARK_AREA 11
  WAIT 400
  MARK_AREA 12
  WAIT 400
  MARK_AREA 13
  WAIT 400
  MARK_AREA 14
  END_OF_PAGE

section 4
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Synchronizacja i odchylanie~
  TEXT Separator wydziela z sygnału wizji ~impulsy synchronizacji~. Impulsy
  TEXT linii (15625 Hz) i pola (50 Hz) sterują generatorami odchylania.
  MOVE_PEN 0, 0
  PICTURE SBMSCHEM.CGV
  MOVE_PEN 8, 78
  TEXT Antena
  MOVE_PEN 64, 126
  TEXT Głowica
  TEXT w.cz.
  MOVE_PEN 179, 126
  TEXT Wzm. p.cz.
  TEXT wizji
  MOVE_PEN 294, 126
  TEXT Detektor
  TEXT wizji
  MOVE_PEN 409, 126
  TEXT Wzmacniacz
  TEXT wizji
  MOVE_PEN 530, 90
  TEXT Kineskop
  MOVE_PEN 207, 218
  TEXT ARW
  MOVE_PEN 409, 211
  TEXT Separator
  TEXT synchr.
  MOVE_PEN 524, 211
  TEXT Odchylanie
  TEXT poziome
  MOVE_PEN 524, 271
  TEXT Odchylanie
  TEXT pionowe
  MOVE_PEN 179, 326
  TEXT Wzm. p.cz.
  TEXT fonii
  MOVE_PEN 294, 326
  TEXT Detektor
  TEXT FM
  MOVE_PEN 409, 326
  TEXT Wzmacniacz
  TEXT m.cz.
  MOVE_PEN 560, 334
  TEXT Głośnik
  MOVE_PEN 24, 375
  TEXT Odchylanie poziome daje też ~wysokie napięcie~ anody (ok. 16 kV) i inne
  TEXT napięcia kineskopu. Bez niego ekran pozostaje ciemny.
  WAIT 600
  MARK_AREA 5
  WAIT 400
  MARK_AREA 8
  WAIT 400
  MARK_AREA 9
  MARK_AREA 10
  WAIT 400
  MARK_AREA 6
  END_OF_PAGE

page 5
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~ARW~ - automatyczna regulacja wzmocnienia
  TEXT Sygnał z anteny bywa od kilkudziesięciu mikrowoltów do kilkudziesięciu
  TEXT miliwoltów. ARW mierzy poziom sygnału za detektorem i zmniejsza
  TEXT wzmocnienie p.cz., a przy silnym sygnale także głowicy.
  MOVE_PEN 0, 0
  PICTURE SBMSCHEM.CGV
  MOVE_PEN 8, 78
  TEXT Antena
  MOVE_PEN 64, 126
  TEXT Głowica
  TEXT w.cz.
  MOVE_PEN 179, 126
  TEXT Wzm. p.cz.
  TEXT wizji
  MOVE_PEN 294, 126
  TEXT Detektor
  TEXT wizji
  MOVE_PEN 409, 126
  TEXT Wzmacniacz
  TEXT wizji
  MOVE_PEN 530, 90
  TEXT Kineskop
  MOVE_PEN 207, 218
  TEXT ARW
  MOVE_PEN 409, 211
  TEXT Separator
  TEXT synchr.
  MOVE_PEN 524, 211
  TEXT Odchylanie
  TEXT poziome
  MOVE_PEN 524, 271
  TEXT Odchylanie
  TEXT pionowe
  MOVE_PEN 179, 326
  TEXT Wzm. p.cz.
  TEXT fonii
  MOVE_PEN 294, 326
  TEXT Detektor
  TEXT FM
  MOVE_PEN 409, 326
  TEXT Wzmacniacz
  TEXT m.cz.
  MOVE_PEN 560, 334
  TEXT Głośnik
  MOVE_PEN 24, 375
  TEXT Zasilacz daje napięcia wszystkim blokom; przy zasilaniu z sieci
  TEXT bez transformatora cały układ ma potencjał sieci - ostrożnie!
  MARK_AREA 7
  WAIT 500
  MARK_AREA 2
  MARK_AREA 3
  END_OF_PAGE

section 6
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Kanał telewizyjny~ w normie D/K
  TEXT Kanał ma szerokość 8 MHz. Nośna wizji jest zmodulowana amplitudowo
  TEXT (~modulacja negatywna~: impulsy synchronizacji dają największą
  TEXT amplitudę, biel najmniejszą). Dolna wstęga boczna jest ścięta do
  TEXT ~wstęgi szczątkowej~. Nośna fonii leży 6,5 MHz nad nośną wizji.
  MOVE_PEN 0, 0
  PICTURE SBMWIDMO.CGV
  MOVE_PEN 300, 152
  TEXT 8 MHz
  MOVE_PEN 76, 336
  PLAIN_TEXT -1,25
  MOVE_PEN 166, 336
  PLAIN_TEXT 0
  MOVE_PEN 526, 336
  PLAIN_TEXT 6
  MOVE_PEN 540, 232
  PLAIN_TEXT 6,5
  MOVE_PEN 572, 338
  PLAIN_TEXT f [MHz]
  MOVE_PEN 24, 361
  TEXT Wskaż nośne prawym przyciskiem. Sygnał wizji zajmuje do 6 MHz;
  TEXT w normie B/G (kanały 7 MHz) nośna fonii leży 5,5 MHz nad wizją.
  END_OF_PAGE

page 7
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Parametry obrazu~, które odbiornik musi odtworzyć
  TEXT
  TEXT     liczba linii w obrazie            625
  TEXT     pola (półobrazy) na sekundę       50, z ~wybieraniem międzyliniowym~
  TEXT     częstotliwość linii               15625 Hz (okres 64 µs)
  TEXT     pasmo sygnału wizji               6 MHz
  TEXT     p.cz. wizji / p.cz. fonii         38 MHz / 31,5 MHz
  TEXT     fonia różnicowa                   6,5 MHz (B/G: 5,5 MHz)
  TEXT     modulacja wizji / fonii           AM negatywna / FM
  CALC_A 0
  REPEAT 8
    LINE 50, 37+%A*14, 610, 37+%A*14
    CALC_A %A+1
  END_REPEAT
  LINE 300, 37, 300, 135
  MOVE_PEN 24, 190
  TEXT Obraz składa się z 625 linii, ale każde pole ma ich 312,5: najpierw
  TEXT pole linii nieparzystych, potem parzystych. 25 obrazów na sekundę
  TEXT daje 625 x 25 = 15625 linii na sekundę.
  TEXT
  TEXT Pasmo 6 MHz wynika z rozdzielczości: ok. 520 punktów w linii, której
  TEXT widoczna część trwa 52 µs.
  END_OF_PAGE

section 8
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Objawy µszkodzeń~ - który blok zawiódł?
  TEXT
  TEXT  Objaw na ekranie i w głośniku           Podejrzany blok
  TEXT
  TEXT  śnieg, brak obrazu i dźwięku            głowica w.cz., antena
  TEXT  jasny ekran bez treści, szum            wzmacniacz p.cz., detektor
  TEXT  obraz przesterowany, dźwięk brzęczy     ARW
  TEXT  dobry dźwięk, brak obrazu (raster)      wzmacniacz wizji
  TEXT  dobry obraz, brak dźwięku               tor fonii
  TEXT  obraz ucieka w pionie lub w poziomie    separator, synchronizacja
  TEXT  pozioma kreska na ekranie               odchylanie pionowe
  TEXT  ciemny ekran, dźwięk jest               odchylanie poziome, WN
  TEXT  nic nie działa                          zasilacz
  SET_COLOURS 4, 0
  LINE 24, 54, 616, 54
  LINE 340, 38, 340, 180
  SET_COLOURS 0, 4
  MOVE_PEN 24, 210
  TEXT Schemat blokowy to pierwsze narzędzie serwisanta: objaw wskazuje
  TEXT blok, a dopiero pomiar w tym bloku - µszkodzony element.
  TEXT
  TEXT Przykład: brak rastra przy dobrym dźwięku oznacza, że pracuje głowica,
  TEXT p.cz. i fonia. Zawiodło odchylanie poziome albo wysokie napięcie.
  END_OF_PAGE

page 9
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Podsumowanie~
  TEXT
  TEXT  1. Głowica wybiera kanał i daje p.cz.: 38 MHz wizji, 31,5 MHz fonii.
  TEXT  2. Wzmacniacz p.cz. wzmacnia sygnał, a ARW trzyma stały jego poziom.
  TEXT  3. Detektor wizji daje sygnał wizji i fonię różnicową 6,5 MHz.
  TEXT  4. Wzmacniacz wizji steruje kineskopem (kontrast, jasność).
  TEXT  5. Tor fonii: p.cz. 6,5 MHz, detektor FM, wzmacniacz m.cz.
  TEXT  6. Separator wydziela impulsy dla odchylania 15625 Hz i 50 Hz.
  TEXT  7. Odchylanie poziome daje też wysokie napięcie kineskopu.
  TEXT
  TEXT Następne tematy omawiają każdy blok osobno. Sprawdź się w teście.
  END_OF_PAGE
