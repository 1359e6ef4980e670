# SCHEMAT BLOKOWY MONO: the block diagram of a black-and-white receiver in four sections:
# the principle (channel, superheterodyne), the blocks one path at a time, the signal levels
# with a typical circuit and its test points, and the faults.
# style: strict

section 1
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Odbiornik telewizyjny~ - od anteny do ekranu i głośnika
  TEXT
  TEXT Antena oddaje odbiornikowi bardzo słaby sygnał wielu nadajników naraz;
  TEXT każdy zajmuje swój ~kanał telewizyjny~ o szerokości 8 MHz. Z tego sygnału
  TEXT odbiornik musi:
  TEXT   1. wybrać jeden kanał i wzmocnić go od mikrowoltów do woltów,
  TEXT   2. rozdzielić jego treść: obraz, dźwięk i impulsy synchronizacji,
  TEXT   3. narysować obraz na ekranie kineskopu w rytmie nadajnika
  TEXT      i oddać dźwięk głośnikowi.
  TEXT
  TEXT Kineskop potrzebuje na katodzie sygnału wizji typowo około 100 V,
  TEXT odchylania linii i pola zgranego z nadajnikiem oraz ~wysokiego napięcia~
  TEXT anody (typowo około 16 kV w odbiorniku czarno-białym). Każde z tych zadań
  TEXT wykonuje osobny blok. Rysunek bloków połączonych drogami sygnału to
  TEXT ~schemat blokowy~. Jest on pierwszym narzędziem serwisanta: objaw
  TEXT uszkodzenia wskazuje blok, a dopiero pomiar w tym bloku - element.
  TEXT
  TEXT Kolejne części lekcji:
  TEXT   - zasada działania: kanał i przemiana częstotliwości (superheterodyna),
  TEXT   - schemat blokowy - tor wizji, tor fonii, odchylanie, ARW i zasilacz,
  TEXT   - poziomy sygnału, typowy układ i pomiary w punktach kontrolnych,
  TEXT   - uszkodzenia: od objawu do bloku.
  END_OF_PAGE

page 2
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Kanał telewizyjny~ w normie D/K
  TEXT Kanał ma 8 MHz. Nośna wizji leży 1,25 MHz nad dolną granicą kanału,
  TEXT nośna fonii 6,5 MHz nad nośną wizji. Prawy przycisk objaśnia części widma.
  MOVE_PEN 0, -80
  PICTURE SBMWIDMO.CGV
  MOVE_PEN 326, 63
  PLAIN_TEXT 8 MHz
  MOVE_PEN 330, 100
  PLAIN_TEXT (wysokości nie w skali)
  MOVE_PEN 178, 86
  PLAIN_TEXT wizja
  MOVE_PEN 584, 190
  PLAIN_TEXT fonia
  MOVE_PEN 8, 176
  PLAIN_TEXT wstęga
  MOVE_PEN 8, 190
  PLAIN_TEXT szczątkowa
  MOVE_PEN 250, 210
  PLAIN_TEXT górna wstęga boczna (obraz)
  MOVE_PEN 52, 258
  PLAIN_TEXT -1,25
  MOVE_PEN 110, 258
  PLAIN_TEXT -0,75
  MOVE_PEN 166, 258
  PLAIN_TEXT 0
  MOVE_PEN 526, 258
  PLAIN_TEXT 6
  MOVE_PEN 552, 258
  PLAIN_TEXT 6,5
  MOVE_PEN 600, 232
  PLAIN_TEXT MHz
  MOVE_PEN 24, 276
  TEXT Wizja: modulacja amplitudy, ~modulacja negatywna~ (synchronizacja 100 %,
  TEXT biel około 10 % nośnej), treść obrazu do 6 MHz w górnej wstędze bocznej;
  TEXT dolna wstęga jest ścięta do ~wstęgi szczątkowej~ 0,75 MHz.
  TEXT Fonia: modulacja częstotliwości, dewiacja ±50 kHz.
  TEXT Przykład - kanał R8 (190 - 198 MHz): nośna wizji 190 + 1,25 = 191,25 MHz,
  TEXT nośna fonii 191,25 + 6,5 = 197,75 MHz; 0,25 MHz nad nią kończy się kanał.
  TEXT
  TEXT Dla porównania norma B/G: kanał 7 MHz (B, VHF) lub 8 MHz (G, UHF), treść
  TEXT obrazu do 5 MHz, nośna fonii 5,5 MHz nad nośną wizji. Do 5 MHz zwężono
  TEXT pasmo wizji także w Polsce, w normie D1 (z NICAM) od połowy lat 90.
  END_OF_PAGE

page 3
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Superheterodyna~ - przemiana częstotliwości
  TEXT Wzmacniacz strojony osobno na każdy kanał byłby drogi i niestabilny. Dlatego
  TEXT ~heterodyna~ głowicy drga 38 MHz powyżej nośnej wizji; ~mieszacz~ daje różnicę.
  MOVE_PEN 0, 0
  PICTURE SBMPRZEM.CGV
  MOVE_PEN 20, 78
  PLAIN_TEXT fw 191,25
  MOVE_PEN 146, 104
  PLAIN_TEXT ff 197,75
  MOVE_PEN 319, 78
  PLAIN_TEXT fh 229,25
  MOVE_PEN 523, 96
  PLAIN_TEXT fl 267,25
  MOVE_PEN 604, 133
  PLAIN_TEXT MHz
  MOVE_PEN 178, 151
  PLAIN_TEXT 38 MHz
  MOVE_PEN 393, 151
  PLAIN_TEXT 38 MHz
  MOVE_PEN 260, 172
  PLAIN_TEXT p.cz. = fh - f
  MOVE_PEN 40, 223
  PLAIN_TEXT p.cz.
  MOVE_PEN 508, 223
  PLAIN_TEXT MHz
  MOVE_PEN 100, 240
  PLAIN_TEXT (inna skala)
  MOVE_PEN 209, 236
  PLAIN_TEXT 31,5
  MOVE_PEN 412, 236
  PLAIN_TEXT 38
  MOVE_PEN 24, 262
  TEXT Przykład - kanał R8:       fh = fw + 38 MHz = 191,25 + 38 = 229,25 MHz
  TEXT     p.cz. wizji = fh - fw = 229,25 - 191,25 = 38 MHz
  TEXT     p.cz. fonii = fh - ff = 229,25 - 197,75 = 31,5 MHz
  TEXT Każdy kanał trafia więc na tę samą ~częstotliwość pośrednią~. Nośna fonii,
  TEXT w kanale wyżej niż nośna wizji, w p.cz. leży niżej: widmo jest odwrócone.
  TEXT
  TEXT Na tym polega zasada superheterodyny. Strojenie zmienia tylko heterodynę
  TEXT i filtry głowicy, a prawie całe wzmocnienie i selektywność daje wzmacniacz
  TEXT p.cz. o stałym, starannie ukształtowanym paśmie. Dla kanału 30 (UHF):
  TEXT fw = 543,25 MHz, fh = 581,25 MHz, a p.cz. jest ta sama: 38 i 31,5 MHz.
  END_OF_PAGE

page 4
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Dwa skutki przemiany~: kanał lustrzany i fonia różnicowa
  TEXT
  TEXT ~Kanał lustrzany~. Różnicę 38 MHz z heterodyną daje także sygnał, który
  TEXT leży 38 MHz nad nią:    fl = fh + 38 MHz = fw + 76 MHz.
  TEXT Dla kanału R8: fl = 229,25 + 38 = 267,25 MHz. Taki sygnał przeszedłby
  TEXT do p.cz. razem z odbieranym, dlatego tłumi go filtr pasmowy głowicy,
  TEXT zanim sygnał dojdzie do mieszacza.
  TEXT
  TEXT ~Fonia różnicowa~. Nośne wizji i fonii przechodzą razem przez głowicę
  TEXT i wzmacniacz p.cz. W detektorze wizji dają różnicę 38 - 31,5 = 6,5 MHz,
  TEXT zmodulowaną częstotliwościowo dźwiękiem. Gdy heterodyna odpłynie, np.
  TEXT o 0,2 MHz w górę, obie p.cz. przesuną się o tyle samo: do 38,2 MHz
  TEXT i 31,7 MHz, a różnica zostanie równa 6,5 MHz. Tor fonii nie wymaga więc
  TEXT dostrajania: to ~system różnicowy~ wszystkich odbiorników tej lekcji.
  TEXT
  TEXT Odpływ heterodyny przesuwa jednak nośną wizji po zboczu charakterystyki
  TEXT p.cz. i psuje obraz. Koryguje go ~ARCz~, automatyczna regulacja
  TEXT częstotliwości (strona 9).
  TEXT
  TEXT Jedna przemiana daje więc trzy częstotliwości, które warto pamiętać:
  TEXT   38 MHz (p.cz. wizji), 31,5 MHz (p.cz. fonii), 6,5 MHz (fonia różnicowa).
  END_OF_PAGE

section 5
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Schemat blokowy~ odbiornika czarno-białego
  TEXT Górny rząd to ~tor wizji~, dolny - ~tor fonii~; między nimi ARW,
  TEXT separator i odchylanie. Sygnał biegnie od lewej do prawej.
  MOVE_PEN 0, 0
  PICTURE SBMSCHEM.CGV
  MOVE_PEN 50, 66
  PLAIN_TEXT Antena
  MOVE_PEN 66, 103
  PLAIN_TEXT Głowica
  MOVE_PEN 66, 118
  PLAIN_TEXT w.cz.
  MOVE_PEN 181, 103
  PLAIN_TEXT Wzmacniacz
  MOVE_PEN 181, 118
  PLAIN_TEXT p.cz.
  MOVE_PEN 296, 103
  PLAIN_TEXT Detektor
  MOVE_PEN 296, 118
  PLAIN_TEXT wizji
  MOVE_PEN 411, 103
  PLAIN_TEXT Wzmacniacz
  MOVE_PEN 411, 118
  PLAIN_TEXT wizji
  MOVE_PEN 560, 62
  PLAIN_TEXT Kineskop
  MOVE_PEN 564, 149
  PLAIN_TEXT WN
  MOVE_PEN 181, 168
  PLAIN_TEXT ARW
  MOVE_PEN 411, 168
  PLAIN_TEXT Separator
  MOVE_PEN 411, 183
  PLAIN_TEXT impulsów
  MOVE_PEN 526, 168
  PLAIN_TEXT Odchylanie
  MOVE_PEN 526, 183
  PLAIN_TEXT poziome
  MOVE_PEN 526, 218
  PLAIN_TEXT Odchylanie
  MOVE_PEN 526, 233
  PLAIN_TEXT pionowe
  MOVE_PEN 66, 283
  PLAIN_TEXT Zasilacz
  MOVE_PEN 66, 298
  PLAIN_TEXT 220 V
  MOVE_PEN 181, 283
  PLAIN_TEXT Wzmacniacz
  MOVE_PEN 181, 298
  PLAIN_TEXT 6,5 MHz
  MOVE_PEN 296, 283
  PLAIN_TEXT Detektor
  MOVE_PEN 296, 298
  PLAIN_TEXT FM
  MOVE_PEN 411, 283
  PLAIN_TEXT Wzmacniacz
  MOVE_PEN 411, 298
  PLAIN_TEXT m.cz.
  MOVE_PEN 560, 291
  PLAIN_TEXT Głośnik
  MOVE_PEN 24, 340
  TEXT Detektor, ARW, wzmacniacz p.cz. i głowica tworzą pętlę regulacji ARW.
  TEXT Każdy blok ma jedno zadanie, a jego wejście i wyjście to miejsca pomiaru.
  TEXT
  TEXT Prawy przycisk na bloku pokazuje jego opis. Lewy prowadzi do strony,
  TEXT która go omawia: antena - do kanału, głowica - do przemiany częstotliwości,
  TEXT inne bloki - do stron: tor wizji, tor fonii, odchylanie, ARW, zasilacz.
  SET_VARIABLE 1=2
  SET_VARIABLE 2=3
  SET_VARIABLE 3=6
  SET_VARIABLE 4=6
  SET_VARIABLE 5=6
  SET_VARIABLE 6=6
  SET_VARIABLE 7=9
  SET_VARIABLE 8=8
  SET_VARIABLE 9=8
  SET_VARIABLE 10=8
  SET_VARIABLE 11=7
  SET_VARIABLE 12=7
  SET_VARIABLE 13=7
  SET_VARIABLE 14=7
  SET_VARIABLE 15=9
  END_OF_PAGE

page 6
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Tor wizji~: od głowicy do katody kineskopu
  TEXT Głowica daje p.cz., wzmacniacz p.cz. wzmacnia ją i kształtuje pasmo
  TEXT (~zbocze Nyquista~, pułapki), a ~detektor wizji~ odzyskuje obwiednię.
  MOVE_PEN 0, 0
  PICTURE SBMSCHEM.CGV
  MOVE_PEN 50, 66
  PLAIN_TEXT Antena
  MOVE_PEN 66, 103
  PLAIN_TEXT Głowica
  MOVE_PEN 66, 118
  PLAIN_TEXT w.cz.
  MOVE_PEN 181, 103
  PLAIN_TEXT Wzmacniacz
  MOVE_PEN 181, 118
  PLAIN_TEXT p.cz.
  MOVE_PEN 296, 103
  PLAIN_TEXT Detektor
  MOVE_PEN 296, 118
  PLAIN_TEXT wizji
  MOVE_PEN 411, 103
  PLAIN_TEXT Wzmacniacz
  MOVE_PEN 411, 118
  PLAIN_TEXT wizji
  MOVE_PEN 560, 62
  PLAIN_TEXT Kineskop
  MOVE_PEN 564, 149
  PLAIN_TEXT WN
  MOVE_PEN 181, 168
  PLAIN_TEXT ARW
  MOVE_PEN 411, 168
  PLAIN_TEXT Separator
  MOVE_PEN 411, 183
  PLAIN_TEXT impulsów
  MOVE_PEN 526, 168
  PLAIN_TEXT Odchylanie
  MOVE_PEN 526, 183
  PLAIN_TEXT poziome
  MOVE_PEN 526, 218
  PLAIN_TEXT Odchylanie
  MOVE_PEN 526, 233
  PLAIN_TEXT pionowe
  MOVE_PEN 66, 283
  PLAIN_TEXT Zasilacz
  MOVE_PEN 66, 298
  PLAIN_TEXT 220 V
  MOVE_PEN 181, 283
  PLAIN_TEXT Wzmacniacz
  MOVE_PEN 181, 298
  PLAIN_TEXT 6,5 MHz
  MOVE_PEN 296, 283
  PLAIN_TEXT Detektor
  MOVE_PEN 296, 298
  PLAIN_TEXT FM
  MOVE_PEN 411, 283
  PLAIN_TEXT Wzmacniacz
  MOVE_PEN 411, 298
  PLAIN_TEXT m.cz.
  MOVE_PEN 560, 291
  PLAIN_TEXT Głośnik
  MOVE_PEN 24, 340
  TEXT Z detektora wychodzi ~sygnał wizji~ (pasmo do 6 MHz), typowo około 1 V.
  TEXT Wzmacniacz wizji podnosi go typowo do około 100 V międzyszczytowo, czyli
  TEXT około 100 razy, i steruje katodą kineskopu. Zmiana jego wzmocnienia to
  TEXT regulacja kontrastu, zmiana poziomu stałego - regulacja jasności.
  TEXT ~Pułapka 6,5 MHz~ w torze wizji usuwa fonię z obrazu. Pasmo 6 MHz
  TEXT mieści około 2 · 6 MHz · 52 µs = 624 punkty w widocznej części linii.
  WAIT 500
  MARK_AREA 2
  WAIT 300
  MARK_AREA 3
  WAIT 300
  MARK_AREA 4
  WAIT 300
  MARK_AREA 5
  WAIT 300
  MARK_AREA 6
  END_OF_PAGE

page 7
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Tor fonii~: fonia różnicowa 6,5 MHz
  TEXT Filtr ceramiczny 6,5 MHz odbiera fonię różnicową z wyjścia detektora
  TEXT wizji. Dalej tor fonii jest małym odbiornikiem FM bez głowicy.
  MOVE_PEN 0, 0
  PICTURE SBMSCHEM.CGV
  MOVE_PEN 50, 66
  PLAIN_TEXT Antena
  MOVE_PEN 66, 103
  PLAIN_TEXT Głowica
  MOVE_PEN 66, 118
  PLAIN_TEXT w.cz.
  MOVE_PEN 181, 103
  PLAIN_TEXT Wzmacniacz
  MOVE_PEN 181, 118
  PLAIN_TEXT p.cz.
  MOVE_PEN 296, 103
  PLAIN_TEXT Detektor
  MOVE_PEN 296, 118
  PLAIN_TEXT wizji
  MOVE_PEN 411, 103
  PLAIN_TEXT Wzmacniacz
  MOVE_PEN 411, 118
  PLAIN_TEXT wizji
  MOVE_PEN 560, 62
  PLAIN_TEXT Kineskop
  MOVE_PEN 564, 149
  PLAIN_TEXT WN
  MOVE_PEN 181, 168
  PLAIN_TEXT ARW
  MOVE_PEN 411, 168
  PLAIN_TEXT Separator
  MOVE_PEN 411, 183
  PLAIN_TEXT impulsów
  MOVE_PEN 526, 168
  PLAIN_TEXT Odchylanie
  MOVE_PEN 526, 183
  PLAIN_TEXT poziome
  MOVE_PEN 526, 218
  PLAIN_TEXT Odchylanie
  MOVE_PEN 526, 233
  PLAIN_TEXT pionowe
  MOVE_PEN 66, 283
  PLAIN_TEXT Zasilacz
  MOVE_PEN 66, 298
  PLAIN_TEXT 220 V
  MOVE_PEN 181, 283
  PLAIN_TEXT Wzmacniacz
  MOVE_PEN 181, 298
  PLAIN_TEXT 6,5 MHz
  MOVE_PEN 296, 283
  PLAIN_TEXT Detektor
  MOVE_PEN 296, 298
  PLAIN_TEXT FM
  MOVE_PEN 411, 283
  PLAIN_TEXT Wzmacniacz
  MOVE_PEN 411, 298
  PLAIN_TEXT m.cz.
  MOVE_PEN 560, 291
  PLAIN_TEXT Głośnik
  MOVE_PEN 24, 340
  TEXT Wzmacniacz 6,5 MHz jest ogranicznikiem: ścina zmiany amplitudy, także
  TEXT resztki treści obrazu, zostaje sama modulacja częstotliwości.
  TEXT ~Detektor FM~ zamienia odchyłkę ±50 kHz na napięcie m.cz., a ~deemfaza~
  TEXT (RC o stałej czasu 50 µs) tłumi wysokie tony i z nimi szum detektora.
  TEXT Wzmacniacz m.cz. daje moc głośnikowi. Za silna nośna fonii w p.cz. (zła
  TEXT charakterystyka, rozstrojona pułapka 31,5 MHz) daje w głośniku ~brum~ 50 Hz.
  WAIT 500
  MARK_AREA 4
  WAIT 300
  MARK_AREA 11
  WAIT 300
  MARK_AREA 12
  WAIT 300
  MARK_AREA 13
  WAIT 300
  MARK_AREA 14
  END_OF_PAGE

page 8
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Separator~, odchylanie i wysokie napięcie
  TEXT Separator odcina treść obrazu (od poziomu czerni do bieli) i zostawia same
  TEXT ~impulsy synchronizacji~; one zgrywają generatory odchylania z nadajnikiem.
  MOVE_PEN 0, 0
  PICTURE SBMSCHEM.CGV
  MOVE_PEN 50, 66
  PLAIN_TEXT Antena
  MOVE_PEN 66, 103
  PLAIN_TEXT Głowica
  MOVE_PEN 66, 118
  PLAIN_TEXT w.cz.
  MOVE_PEN 181, 103
  PLAIN_TEXT Wzmacniacz
  MOVE_PEN 181, 118
  PLAIN_TEXT p.cz.
  MOVE_PEN 296, 103
  PLAIN_TEXT Detektor
  MOVE_PEN 296, 118
  PLAIN_TEXT wizji
  MOVE_PEN 411, 103
  PLAIN_TEXT Wzmacniacz
  MOVE_PEN 411, 118
  PLAIN_TEXT wizji
  MOVE_PEN 560, 62
  PLAIN_TEXT Kineskop
  MOVE_PEN 564, 149
  PLAIN_TEXT WN
  MOVE_PEN 181, 168
  PLAIN_TEXT ARW
  MOVE_PEN 411, 168
  PLAIN_TEXT Separator
  MOVE_PEN 411, 183
  PLAIN_TEXT impulsów
  MOVE_PEN 526, 168
  PLAIN_TEXT Odchylanie
  MOVE_PEN 526, 183
  PLAIN_TEXT poziome
  MOVE_PEN 526, 218
  PLAIN_TEXT Odchylanie
  MOVE_PEN 526, 233
  PLAIN_TEXT pionowe
  MOVE_PEN 66, 283
  PLAIN_TEXT Zasilacz
  MOVE_PEN 66, 298
  PLAIN_TEXT 220 V
  MOVE_PEN 181, 283
  PLAIN_TEXT Wzmacniacz
  MOVE_PEN 181, 298
  PLAIN_TEXT 6,5 MHz
  MOVE_PEN 296, 283
  PLAIN_TEXT Detektor
  MOVE_PEN 296, 298
  PLAIN_TEXT FM
  MOVE_PEN 411, 283
  PLAIN_TEXT Wzmacniacz
  MOVE_PEN 411, 298
  PLAIN_TEXT m.cz.
  MOVE_PEN 560, 291
  PLAIN_TEXT Głośnik
  MOVE_PEN 24, 340
  TEXT Odchylanie poziome: 625 linii · 25 obrazów = 15 625 Hz, okres 64 µs.
  TEXT Odchylanie pionowe: 50 Hz, okres 20 ms. Impulsy pola wydziela integrator
  TEXT RC, a generator linii synchronizują zbocza impulsów linii.
  TEXT Stopień końcowy linii zasila cewki i ~transformator linii~: impuls
  TEXT powrotu na kolektorze ma około 1000 V, a z uzwojenia WN powstaje
  TEXT ~wysokie napięcie~ anody. Bez odchylania poziomego nie ma rastra.
  WAIT 500
  MARK_AREA 8
  WAIT 300
  MARK_AREA 9
  WAIT 300
  MARK_AREA 10
  WAIT 300
  MARK_AREA 6
  END_OF_PAGE

page 9
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~ARW~, ARCz i zasilacz
  TEXT ARW mierzy poziom sygnału za detektorem i zmniejsza wzmocnienie p.cz.,
  TEXT a głowicy dopiero przy silnym sygnale (~ARW opóźniona~).
  MOVE_PEN 0, 0
  PICTURE SBMSCHEM.CGV
  MOVE_PEN 50, 66
  PLAIN_TEXT Antena
  MOVE_PEN 66, 103
  PLAIN_TEXT Głowica
  MOVE_PEN 66, 118
  PLAIN_TEXT w.cz.
  MOVE_PEN 181, 103
  PLAIN_TEXT Wzmacniacz
  MOVE_PEN 181, 118
  PLAIN_TEXT p.cz.
  MOVE_PEN 296, 103
  PLAIN_TEXT Detektor
  MOVE_PEN 296, 118
  PLAIN_TEXT wizji
  MOVE_PEN 411, 103
  PLAIN_TEXT Wzmacniacz
  MOVE_PEN 411, 118
  PLAIN_TEXT wizji
  MOVE_PEN 560, 62
  PLAIN_TEXT Kineskop
  MOVE_PEN 564, 149
  PLAIN_TEXT WN
  MOVE_PEN 181, 168
  PLAIN_TEXT ARW
  MOVE_PEN 411, 168
  PLAIN_TEXT Separator
  MOVE_PEN 411, 183
  PLAIN_TEXT impulsów
  MOVE_PEN 526, 168
  PLAIN_TEXT Odchylanie
  MOVE_PEN 526, 183
  PLAIN_TEXT poziome
  MOVE_PEN 526, 218
  PLAIN_TEXT Odchylanie
  MOVE_PEN 526, 233
  PLAIN_TEXT pionowe
  MOVE_PEN 66, 283
  PLAIN_TEXT Zasilacz
  MOVE_PEN 66, 298
  PLAIN_TEXT 220 V
  MOVE_PEN 181, 283
  PLAIN_TEXT Wzmacniacz
  MOVE_PEN 181, 298
  PLAIN_TEXT 6,5 MHz
  MOVE_PEN 296, 283
  PLAIN_TEXT Detektor
  MOVE_PEN 296, 298
  PLAIN_TEXT FM
  MOVE_PEN 411, 283
  PLAIN_TEXT Wzmacniacz
  MOVE_PEN 411, 298
  PLAIN_TEXT m.cz.
  MOVE_PEN 560, 291
  PLAIN_TEXT Głośnik
  MOVE_PEN 24, 340
  TEXT Zakres regulacji p.cz. wynosi około 64 dB (20 log 1600 ≈ 64): sygnał
  TEXT anteny może się zmienić około 1600 razy, a na detektorze zostaje stały.
  TEXT ARCz (brak jej na rysunku) dostraja heterodynę, by p.cz. wizji miała 38 MHz.
  TEXT Zasilacz z sieci 220 V zasila wszystkie bloki. W odbiorniku bez
  TEXT transformatora sieciowego masa ma potencjał sieci: naprawia się go tylko
  TEXT przez transformator separujący. Część napięć daje transformator linii.
  WAIT 500
  MARK_AREA 7
  WAIT 300
  MARK_AREA 2
  WAIT 300
  MARK_AREA 3
  WAIT 300
  MARK_AREA 15
  END_OF_PAGE

section 10
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Poziom sygnału~ w kolejnych blokach, w dBµV
  TEXT Poziomy w torze podaje się w decybelach względem 1 µV:
  TEXT                 L = 20 log (U / 1 µV)  [dBµV]
  TEXT Np. 1 mV = 1000 µV, więc L = 20 log 1000 = 60 dBµV; 1 V daje 120 dBµV.
  # the scale: a grid line every 20 dB, 1.2 px per dB, 0 dB at y 300
  SET_COLOURS 8, 4
  CALC_A 0
  REPEAT 9
    LINE 90, 300-%A*24, 600, 300-%A*24
    CALC_A %A+1
  END_REPEAT
  SET_COLOURS 0, 4
  LINE 90, 300, 600, 300
  LINE 90, 300, 90, 100
  # the bars: L = 20 log(U in µV) for 1 mV at the aerial, 1 V at the detector, 100 V at the cathode
  SET_COLOURS 1, 4
  CALC_B 20*LOG(1000)
  FILLED_BAR 130, 300-%B*1.2, 170, 299
  CALC_B 20*LOG(1000000)
  FILLED_BAR 330, 300-%B*1.2, 370, 299
  CALC_B 20*LOG(100000000)
  FILLED_BAR 500, 300-%B*1.2, 540, 299
  # the range the AGC covers at the aerial: 64 dB upwards from a weak 100 µV
  SET_COLOURS 4, 0
  CALC_C 20*LOG(100)
  CALC_D %C+64
  RECTANGLE 184, 300-%D*1.2, 196, 300-%C*1.2
  SET_COLOURS 0, 4
  MOVE_PEN 58, 293
  PLAIN_TEXT 0
  MOVE_PEN 50, 245
  PLAIN_TEXT 40
  MOVE_PEN 50, 197
  PLAIN_TEXT 80
  MOVE_PEN 42, 149
  PLAIN_TEXT 120
  MOVE_PEN 42, 101
  PLAIN_TEXT 160
  MOVE_PEN 110, 306
  PLAIN_TEXT antena
  MOVE_PEN 318, 306
  PLAIN_TEXT detektor
  MOVE_PEN 496, 306
  PLAIN_TEXT katoda
  MOVE_PEN 102, 209
  PLAIN_TEXT 60 dBµV
  MOVE_PEN 310, 137
  PLAIN_TEXT 120 dBµV
  MOVE_PEN 480, 89
  PLAIN_TEXT 160 dBµV
  MOVE_PEN 204, 185
  PLAIN_TEXT ARW
  MOVE_PEN 204, 209
  PLAIN_TEXT 64 dB
  MOVE_PEN 226, 233
  PLAIN_TEXT +60 dB
  MOVE_PEN 414, 137
  PLAIN_TEXT +40 dB
  MOVE_PEN 24, 326
  TEXT Przykład: antena daje 1 mV (60 dBµV), detektor potrzebuje typowo około
  TEXT 1 V (120 dBµV): głowica i p.cz. muszą wzmocnić o 60 dB, czyli 1000 razy.
  TEXT Wzmacniacz wizji dodaje 40 dB: z 1 V daje 100 V na katodzie (160 dBµV).
  TEXT Słaby sygnał 100 µV (40 dBµV) wymaga 80 dB; ARW o zakresie 64 dB (czerwony
  TEXT prostokąt) obniża wzmocnienie, gdy sygnał rośnie. W torze fonii ogranicznik
  TEXT trzyma stały poziom 6,5 MHz, a wzmacniacz m.cz. daje moc dla głośnika.
  END_OF_PAGE

page 11
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Typowy układ~ odbiornika czarno-białego z lat 90. (nie w skali)
  TEXT Każdy blok to układ scalony albo jeden tranzystor; ~punkty kontrolne~
  TEXT PK1 - PK5 leżą na wyjściach bloków. Prawy przycisk objaśnia element.
  MOVE_PEN 0, 0
  PICTURE SBMUKLAD.CGV
  MOVE_PEN 28, 100
  PLAIN_TEXT Głowica
  MOVE_PEN 28, 116
  PLAIN_TEXT w.cz.
  MOVE_PEN 128, 108
  PLAIN_TEXT OFP
  MOVE_PEN 188, 88
  PLAIN_TEXT Układ p.cz.
  MOVE_PEN 188, 104
  PLAIN_TEXT wzmacniacz,
  MOVE_PEN 188, 118
  PLAIN_TEXT detektor,
  MOVE_PEN 188, 132
  PLAIN_TEXT ARW, ARCz
  MOVE_PEN 110, 168
  PLAIN_TEXT ARW
  MOVE_PEN 8, 196
  PLAIN_TEXT U strojenia
  MOVE_PEN 8, 210
  PLAIN_TEXT 0,5-28 V
  MOVE_PEN 333, 112
  PLAIN_TEXT PK1
  MOVE_PEN 428, 82
  PLAIN_TEXT PK2
  MOVE_PEN 388, 214
  PLAIN_TEXT PK3
  MOVE_PEN 428, 244
  PLAIN_TEXT PK4
  MOVE_PEN 558, 226
  PLAIN_TEXT PK5
  MOVE_PEN 416, 60
  PLAIN_TEXT +U
  MOVE_PEN 470, 62
  PLAIN_TEXT kineskop
  MOVE_PEN 484, 112
  PLAIN_TEXT K
  MOVE_PEN 504, 112
  PLAIN_TEXT g1
  MOVE_PEN 353, 194
  PLAIN_TEXT 6,5
  MOVE_PEN 423, 186
  PLAIN_TEXT Układ
  MOVE_PEN 423, 202
  PLAIN_TEXT fonii
  MOVE_PEN 349, 253
  PLAIN_TEXT Separator
  MOVE_PEN 459, 240
  PLAIN_TEXT Generator
  MOVE_PEN 459, 254
  PLAIN_TEXT linii
  MOVE_PEN 459, 268
  PLAIN_TEXT i pola
  MOVE_PEN 352, 296
  PLAIN_TEXT do cewek pola
  MOVE_PEN 602, 180
  PLAIN_TEXT +U
  MOVE_PEN 574, 156
  PLAIN_TEXT WN
  SET_VARIABLE 4=12
  SET_VARIABLE 6=12
  SET_VARIABLE 9=12
  SET_VARIABLE 12=12
  SET_VARIABLE 15=12
  MOVE_PEN 24, 322
  TEXT Typowe napięcia: strojenie głowicy typowo 0,5-28 V ze stabilizowanego
  TEXT napięcia około 33 V; PK1 - sygnał wizji typowo około 1 V; PK2 - katoda,
  TEXT typowo około 100 V międzyszczytowo; PK3 - fonia 6,5 MHz; PK4 - impulsy
  TEXT synchronizacji; PK5 - impulsy powrotu około 1000 V. Wysokie napięcie
  TEXT (typowo około 16 kV) mierzy się tylko sondą wysokonapięciową.
  TEXT Lewy przycisk na punkcie PK prowadzi do jego oscylogramu.
  END_OF_PAGE

page 12
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Oscylogramy~ w punktach kontrolnych - dwie linie, 2 · 64 µs = 128 µs
  TEXT Obraz - schodki szarości od bieli do czerni; skala pionowa każdego
  TEXT ekranu inna. Rysunek liczy program: schodek co 6,5 µs, 8 schodków = 52 µs.
  SET_COLOURS 8, 4
  RECTANGLE 26, 60, 314, 170
  RECTANGLE 326, 60, 614, 170
  RECTANGLE 26, 215, 314, 325
  RECTANGLE 326, 215, 614, 325
  SET_COLOURS 1, 4
  # PK1 and PK2: two lines of a grey staircase, 2.1875 px per µs (64 µs = 140 px).
  # PK1 (detector): black y 136, white 80, sync 160. PK2 (cathode): inverted, black 94, white 150, sync 70.
  CALC_A 0
  REPEAT 2
    LINE 30+%A*140, 160, 40.3+%A*140, 160
    LINE 40.3+%A*140, 160, 40.3+%A*140, 136
    LINE 40.3+%A*140, 136, 53+%A*140, 136
    LINE 166.7+%A*140, 136, 170+%A*140, 136
    LINE 170+%A*140, 136, 170+%A*140, 160
    LINE 330+%A*140, 70, 340.3+%A*140, 70
    LINE 340.3+%A*140, 70, 340.3+%A*140, 94
    LINE 340.3+%A*140, 94, 353+%A*140, 94
    LINE 466.7+%A*140, 94, 470+%A*140, 94
    LINE 470+%A*140, 94, 470+%A*140, 70
    CALC_A %A+1
  END_REPEAT
  CALC_A 0
  CALC_B 0
  REPEAT 8
    CALC_C 56*(1-%A/7)
    LINE 53+%A*14.22, 136-%B, 53+%A*14.22, 136-%C
    LINE 53+%A*14.22, 136-%C, 67.22+%A*14.22, 136-%C
    LINE 193+%A*14.22, 136-%B, 193+%A*14.22, 136-%C
    LINE 193+%A*14.22, 136-%C, 207.22+%A*14.22, 136-%C
    LINE 353+%A*14.22, 94+%B, 353+%A*14.22, 94+%C
    LINE 353+%A*14.22, 94+%C, 367.22+%A*14.22, 94+%C
    LINE 493+%A*14.22, 94+%B, 493+%A*14.22, 94+%C
    LINE 493+%A*14.22, 94+%C, 507.22+%A*14.22, 94+%C
    CALC_B %C
    CALC_A %A+1
  END_REPEAT
  # PK4: sync pulses 4.7 µs every 64 µs, positive, base y 300, top 245
  CALC_A 0
  REPEAT 2
    LINE 30+%A*140, 245, 40.3+%A*140, 245
    LINE 40.3+%A*140, 245, 40.3+%A*140, 300
    LINE 40.3+%A*140, 300, 170+%A*140, 300
    LINE 30+%A*140, 300, 30+%A*140, 245
    CALC_A %A+1
  END_REPEAT
  # PK5: the flyback pulse on the line transistor's collector, a half sine in the line blanking
  CALC_A 0
  CALC_B 305
  REPEAT 20
    CALC_A %A+1
    CALC_C 305-75*SIN(%A*3.1416/20)
    LINE 330+(%A-1)*1.1, %B, 330+%A*1.1, %C
    LINE 470+(%A-1)*1.1, %B, 470+%A*1.1, %C
    CALC_B %C
  END_REPEAT
  LINE 352, 305, 470, 305
  LINE 492, 305, 606, 305
  SET_COLOURS 0, 4
  MOVE_PEN 30, 174
  PLAIN_TEXT PK1 detektor, typowo około 1 V
  MOVE_PEN 330, 174
  PLAIN_TEXT PK2 katoda, typowo około 100 V
  MOVE_PEN 30, 329
  PLAIN_TEXT PK4 separator, 4,7 µs co 64 µs
  MOVE_PEN 330, 329
  PLAIN_TEXT PK5 kolektor, około 1000 V
  MOVE_PEN 140, 64
  PLAIN_TEXT biel
  MOVE_PEN 200, 146
  PLAIN_TEXT czerń
  MOVE_PEN 52, 146
  PLAIN_TEXT synchronizacja
  MOVE_PEN 440, 152
  PLAIN_TEXT biel
  MOVE_PEN 420, 76
  PLAIN_TEXT czerń
  MOVE_PEN 24, 350
  TEXT Na katodzie (PK2) sygnał jest odwrócony: biel ma najniższe napięcie, bo
  TEXT niższa katoda daje większy prąd strumienia. PK3 (fonia) to fala 6,5 MHz
  TEXT o stałej amplitudzie: przy 1 µs na działkę widać 6,5 okresu na działce,
  TEXT przy wolniejszej podstawie czasu - pas o stałej wysokości. Impuls PK5
  TEXT trwa krócej niż wygaszanie linii (12 µs): powrót musi się w nim zmieścić.
  END_OF_PAGE

page 13
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Śledzenie sygnału~ - kolejność pomiarów
  TEXT
  TEXT   1. Bezpieczeństwo: odbiornik bez transformatora sieciowego zasila się
  TEXT      przez transformator separujący; dopiero wtedy dołącza się masę
  TEXT      oscyloskopu.
  TEXT   2. Zasilacz: napięcia wyjściowe według schematu serwisowego. Bez nich
  TEXT      dalsze pomiary nie mają sensu.
  TEXT   3. Raster: świecący ekran to znak, że pracuje odchylanie poziome
  TEXT      i jest wysokie napięcie. Oscylogram PK5 - impulsy około 1000 V;
  TEXT      sonda oscyloskopu musi mieć dzielnik na takie napięcie.
  TEXT   4. Sygnał: na wejście antenowe podaje się obraz kontrolny z generatora
  TEXT      i ogląda przebiegi po kolei: PK1 (detektor), PK2 (katoda), PK4
  TEXT      (separator). Blok, za którym przebieg znika, jest uszkodzony.
  TEXT   5. Fonia: w PK3 fala 6,5 MHz o stałej amplitudzie; dalej sygnał m.cz.
  TEXT   6. Regulacje: napięcie strojenia (typowo 0,5-28 V) przy zmianie
  TEXT      kanału musi się płynnie zmieniać, a napięcie ARW - zmieniać się
  TEXT      razem z siłą sygnału.
  TEXT
  TEXT Zasada: od wyjścia bloku, który działa, do wejścia bloku, który nie daje
  TEXT sygnału. Schemat blokowy mówi, gdzie przyłożyć sondę; porównanie z
  TEXT oscylogramami ze strony 12 mówi, czy blok pracuje.
  END_OF_PAGE

section 14
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Tabela uszkodzeń~: objaw - blok - co zmierzyć
  TEXT
  MOVE_PEN 16, 38
  TEXT Objaw                           Blok                Co zmierzyć
  MOVE_PEN 16, 58
  TEXT śnieg, słaby obraz i dźwięk     antena, głowica     kabel, zasilanie głowicy
  MOVE_PEN 16, 74
  TEXT jasny raster, szum, bez dźwięku p.cz., detektor     PK1: jest sygnał wizji?
  MOVE_PEN 16, 90
  TEXT obraz przesterowany, pasy       ARW                 napięcie ARW
  MOVE_PEN 16, 106
  TEXT dźwięk jest, raster bez obrazu  wzmacniacz wizji    PK2: sygnał na katodzie
  MOVE_PEN 16, 122
  TEXT obraz jest, brak dźwięku        tor fonii           PK3: 6,5 MHz, potem m.cz.
  MOVE_PEN 16, 138
  TEXT obraz przesuwa się w pionie     separator, pole     PK4: impulsy separatora
  MOVE_PEN 16, 154
  TEXT obraz rwie się w skośne pasy    separator, linia    PK4, generator linii
  MOVE_PEN 16, 170
  TEXT jasna pozioma kreska            odchylanie pionowe  prąd cewek pola
  MOVE_PEN 16, 186
  TEXT ciemny ekran, dźwięk jest       odchylanie poziome  PK5: impulsy ≈ 1000 V
  MOVE_PEN 16, 202
  TEXT nic nie działa                  zasilacz            napięcia zasilacza
  MOVE_PEN 16, 218
  TEXT poziomy pas wędruje po ekranie  zasilacz            tętnienia sieci
  SET_COLOURS 4, 0
  LINE 16, 54, 624, 54
  SET_COLOURS 0, 4
  MOVE_PEN 24, 250
  TEXT Najpierw pytanie: co działa? Fonia różnicowa przechodzi przez głowicę,
  TEXT p.cz. i detektor wizji. Dobry dźwięk dowodzi więc, że te bloki pracują,
  TEXT i szuka się dalej: we wzmacniaczu wizji, separatorze lub odchylaniu.
  TEXT
  TEXT Przy jasnej poziomej kresce od razu zmniejsz jasność: skupiony strumień
  TEXT wypala luminofor. Kreska oznacza brak odchylania pionowego przy
  TEXT działającym odchylaniu poziomym (jest wysokie napięcie).
  TEXT
  TEXT Skośne pasy to generator linii bez synchronizacji: impulsy z separatora
  TEXT nie dochodzą albo generator drga zbyt daleko od 15 625 Hz.
  END_OF_PAGE

page 15
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Przykład diagnozy~: czysty dźwięk, ciemny ekran
  TEXT
  TEXT Krok 1 - co działa? Dźwięk jest czysty, więc pracują: zasilacz (co
  TEXT najmniej część), głowica, wzmacniacz p.cz., detektor wizji, tor fonii.
  TEXT
  TEXT Krok 2 - co zostaje? Ciemny ekran to brak rastra: odchylanie poziome
  TEXT z wysokim napięciem albo wzmacniacz wizji, który zatyka kineskop.
  TEXT
  TEXT Krok 3 - pomiar PK5. Brak impulsów na kolektorze tranzystora linii:
  TEXT uszkodzony stopień linii lub generator linii. Impulsy około 1000 V są:
  TEXT wysokie napięcie powinno być, szuka się dalej.
  TEXT
  TEXT Krok 4 - pomiar PK2. Napięcie katody stale wysokie, bez sygnału: katoda
  TEXT jest zatkana (obraz czarny) przez uszkodzony wzmacniacz wizji. Sygnał
  TEXT w PK1 jest (dźwięk przechodzi przez detektor), więc winny jest tranzystor
  TEXT wzmacniacza wizji lub jego zasilanie.
  TEXT
  TEXT Inny przykład: śnieg na wszystkich kanałach i zaszumiony dźwięk. Szum
  TEXT powstaje na początku toru, a wszystko dalej jest wspólne dla obrazu
  TEXT i dźwięku - podejrzana jest antena z kablem albo głowica.
  END_OF_PAGE

page 16
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Zapamiętaj~
  TEXT
  TEXT  1. Kanał D/K ma 8 MHz: wizja 1,25 MHz nad dolną granicą, fonia 6,5 MHz
  TEXT     nad wizją; wizja AM negatywna do 6 MHz, fonia FM ±50 kHz.
  TEXT  2. Superheterodyna - heterodyna fh = fw + 38 MHz; p.cz. wizji 38 MHz,
  TEXT     fonii 31,5 MHz; widmo odwrócone; kanał lustrzany fw + 76 MHz.
  TEXT  3. Tor wizji - głowica, p.cz., detektor, wzmacniacz wizji, katoda.
  TEXT  4. Tor fonii - fonia różnicowa 6,5 MHz, ogranicznik, detektor FM,
  TEXT     deemfaza 50 µs, wzmacniacz m.cz. Nie zależy od odpływu heterodyny.
  TEXT  5. Separator daje impulsy dla odchylania 15 625 Hz i 50 Hz; stopień
  TEXT     linii daje też wysokie napięcie (typowo około 16 kV).
  TEXT  6. ARW - zakres około 64 dB; głowica regulowana dopiero przy silnym
  TEXT     sygnale. ARCz dostraja heterodynę.
  TEXT  7. Poziom sygnału L = 20 log (U / 1 µV); 1 mV = 60 dBµV, 1 V = 120 dBµV;
  TEXT     detektor typowo około 1 V, katoda typowo około 100 V.
  TEXT  8. Diagnoza: najpierw co działa, potem pomiar w punktach kontrolnych
  TEXT     od bloku sprawnego do niesprawnego.
  TEXT
  TEXT Następne tematy omawiają każdy blok osobno. Sprawdź się w teście.
  END_OF_PAGE
