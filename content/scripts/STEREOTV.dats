# STEREO: stereo and dual sound in the Polish D1 channel - why and what Poland used (NICAM 728
# at 5,85 MHz beside the FM sound at 6,5 MHz), the NICAM principle (samples, companding, the
# style: strict
# frame, DQPSK, the decoder), the two-carrier system for comparison (its matrix, pilot tone and
# dual-language sound), and the receiver in service (quasi-split sound, a typical circuit with
# its test points, checks, faults).

section 1
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Dźwięk stereo~ w telewizji
  TEXT
  TEXT Zwykły odbiornik ma jeden tor fonii: nośna FM 6,5 MHz nad nośną wizji
  TEXT niesie jeden sygnał. Dźwięk stereo wymaga dwóch sygnałów: kanału
  TEXT lewego L i prawego R, z dwóch głośników rozstawionych przed widzem.
  TEXT Ten sam sprzęt może też przenieść dwa niezależne programy, np. film
  TEXT w wersji oryginalnej i polskiej - to ~dźwięk dwujęzyczny~.
  TEXT
  TEXT Warunek: zgodność. Odbiornik mono, kupiony wcześniej, ma nadal grać
  TEXT poprawnie, a kanał musi zmieścić się w 8 MHz. Są dwie metody:
  TEXT  - ~system dwunośny~: druga, analogowa nośna FM tuż obok pierwszej;
  TEXT  - ~NICAM 728~: cyfrowy dźwięk stereo na osobnej nośnej 5,85 MHz.
  TEXT
  TEXT Polska (normy D i K) wybrała NICAM w normie D1: próby w 1994 roku,
  TEXT regularne nadawanie od stycznia 1997 roku. Fonia FM 6,5 MHz pozostała -
  TEXT z niej gra każdy odbiornik mono. System dwunośny, używany w innych
  TEXT krajach, poznamy tylko dla porównania.
  # two loudspeakers and a listener
  RECTANGLE 160, 300, 200, 350
  CIRCLE 180, 325, 14
  RECTANGLE 440, 300, 480, 350
  CIRCLE 460, 325, 14
  CIRCLE 320, 390, 14
  LINE 200, 340, 308, 382
  LINE 440, 340, 332, 382
  MOVE_PEN 140, 356
  PLAIN_TEXT głośnik L
  MOVE_PEN 420, 356
  PLAIN_TEXT głośnik R
  MOVE_PEN 344, 400
  PLAIN_TEXT słuchacz
  MOVE_PEN 24, 414
  PLAIN_TEXT Rysunek nie w skali.
  END_OF_PAGE

page 2
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Widmo kanału w normie D1~
  TEXT Nośna wizji leży 1,25 MHz nad dolną krawędzią kanału 8 MHz. Pasmo
  TEXT wizji ma 5 MHz, nośna NICAM leży 5,85 MHz, a nośna fonii FM 6,5 MHz
  TEXT nad nośną wizji. Rysunek jest w skali: 1 MHz = 64 punkty, 1 dB = 5 punktów.
  TEXT Prawy przycisk na nośnej lub paśmie objaśnia je.
  MOVE_PEN 0, 0
  PICTURE STEWIDMO.CGV
  MOVE_PEN 168, 108
  PLAIN_TEXT wizja 0 dB
  MOVE_PEN 450, 171
  PLAIN_TEXT fonia FM -13 dB
  MOVE_PEN 430, 206
  PLAIN_TEXT NICAM -20 dB
  MOVE_PEN 250, 238
  PLAIN_TEXT wstęgi wizji (zarys)
  MOVE_PEN 156, 308
  PLAIN_TEXT 0
  MOVE_PEN 468, 308
  PLAIN_TEXT 5
  MOVE_PEN 512, 308
  PLAIN_TEXT 5,85
  MOVE_PEN 564, 308
  PLAIN_TEXT 6,5
  MOVE_PEN 60, 318
  PLAIN_TEXT -1,25
  MOVE_PEN 580, 318
  PLAIN_TEXT 6,75
  MOVE_PEN 104, 308
  PLAIN_TEXT -0,75
  MOVE_PEN 296, 344
  PLAIN_TEXT kanał 8 MHz
  MOVE_PEN 24, 362
  TEXT Przykład: kanał R8. Nośna wizji 191,25 MHz, NICAM 191,25 + 5,85 =
  TEXT 197,10 MHz, fonia FM 191,25 + 6,5 = 197,75 MHz, górna krawędź 198 MHz.
  TEXT Odstęp NICAM - FM wynosi tylko 6,5 - 5,85 = 0,65 MHz.
  END_OF_PAGE

page 3
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Norma D1~ - co zmieniono w kanale D/K
  TEXT
  TEXT Norma D/K z czasów SECAM miała pasmo wizji 6 MHz: nośna 5,85 MHz
  TEXT leżałaby wewnątrz pasma wizji i zakłócałaby obraz. W polskiej normie
  TEXT D1 pasmo wizji zwężono do 5 MHz, jak w B/G. W zwolnionym miejscu
  TEXT nadaje się nośną NICAM, 5,85 MHz nad nośną wizji. Reszta została bez
  TEXT zmian: 625 linii, kanały 8 MHz, fonia FM 6,5 MHz z dewiacją ±50 kHz.
  TEXT
  TEXT Moce nośnych w D1:
  TEXT    wizja : fonia FM = 20 : 1, czyli 10 · log 20 ≈ 13 dB,
  TEXT    wizja : NICAM    = 100 : 1, czyli 10 · log 100 = 20 dB.
  TEXT Przykład: gdy nadajnik wizji ma moc 10 kW, nośna fonii FM ma
  TEXT 10 kW / 20 = 500 W, a nośna NICAM 10 kW / 100 = 100 W.
  TEXT
  TEXT Dlaczego nośna NICAM może być tak słaba? Sygnał cyfrowy jest odporny
  TEXT na szum: odbiornik musi tylko rozpoznać, którą z czterech zmian fazy
  TEXT nadano. Słaba nośna mniej zakłóca obraz i fonię FM obok niej.
  TEXT
  TEXT Odbiornik bez dekodera NICAM nie korzysta z nośnej 5,85 MHz: jego
  TEXT filtr fonii przepuszcza tylko 6,5 MHz, więc gra z fonii FM jak dawniej.
  END_OF_PAGE

section 4
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~NICAM 728~ - dźwięk w postaci cyfrowej
  TEXT
  TEXT Nadajnik próbkuje każdy kanał, L i R, 32 000 razy na sekundę
  TEXT (32 kHz) i zamienia każdą próbkę na liczbę 14-bitową. Przesyła się
  TEXT jednak tylko 10 bitów próbki i bit parzystości - to ~kompandowanie~
  TEXT (następna strona). Odbiornik odtwarza 14 bitów i z nich dźwięk.
  TEXT
  TEXT Przykład - ile bitów na sekundę niesie sam dźwięk:
  TEXT    2 kanały · 32 000 próbek/s · (10 + 1) bitów = 704 000 bit/s,
  TEXT    czyli 704 bity w każdej milisekundzie.
  TEXT Do każdej milisekundy dochodzi 8 + 5 + 11 = 24 bity ramki, więc
  TEXT    704 + 24 = 728 bitów w 1 ms = 728 kbit/s - stąd nazwa NICAM 728.
  TEXT
  TEXT Zaleta: szum i zakłócenia na drodze sygnału nie wchodzą do dźwięku,
  TEXT dopóki odbiornik poprawnie odczytuje bity. Pasmo dźwięku musi być
  TEXT węższe niż połowa częstotliwości próbkowania (16 kHz) - sięga typowo
  TEXT 15 kHz. Dwa kanały są od siebie całkowicie oddzielone - nie ma
  TEXT przesłuchu jak w torach analogowych. Wada: gdy bitów nie da się
  TEXT odczytać, dźwięk NICAM znika od razu; odbiornik przełącza się wtedy
  TEXT na fonię FM.
  END_OF_PAGE

page 5
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Kompandowanie~ prawie chwilowe: 14 bitów w 10
  TEXT Każdy bit daje ok. 6 dB dynamiki: 14 bitów - 16 384 poziomy, ok. 84 dB;
  TEXT 10 bitów - 1024 poziomy, ok. 60 dB. Dla krótkiego bloku próbek
  TEXT nadajnik wybiera jeden zakres, według największej próbki w bloku,
  TEXT i z każdej próbki wysyła 10 bitów tego zakresu. Informację o zakresie
  TEXT przesyła razem z blokiem; odbiornik przesuwa bity z powrotem (ekspander).
  # the 14 bits of two samples in cells 24 px wide; the 10 bits sent are red
  CALC_A 0
  REPEAT 14
    RECTANGLE 100+%A*24, 150, 124+%A*24, 172
    RECTANGLE 100+%A*24, 250, 124+%A*24, 272
    CALC_A %A+1
  END_REPEAT
  MOVE_PEN 100, 126
  PLAIN_TEXT głośny fragment (bity od najstarszego):
  MOVE_PEN 100, 154
  TEXT  ~1  0  1  1  0  1  0  0  1  1~  1  0  1  1
  MOVE_PEN 100, 226
  PLAIN_TEXT cichy fragment:
  MOVE_PEN 100, 254
  TEXT  0  0  0  0  ~1  0  1  1  0  1  0  0  1  1~
  MOVE_PEN 450, 154
  PLAIN_TEXT wysłane 10 starszych,
  MOVE_PEN 450, 164
  PLAIN_TEXT 4 najmłodsze tracone
  MOVE_PEN 450, 254
  PLAIN_TEXT zera pominięte,
  MOVE_PEN 450, 264
  PLAIN_TEXT nic nie ginie
  MOVE_PEN 24, 296
  TEXT Wysyła się bity czerwone. Przy głośnym dźwięku giną najmłodsze bity:
  TEXT błąd jest mały wobec głośnej próbki i dźwięk go przykrywa. Przy
  TEXT cichym dźwięku starsze bity są zerami i nic się nie traci - cichy
  TEXT fragment ma pełną dokładność 14 bitów, a właśnie w cichych miejscach
  TEXT błąd zaokrąglenia byłby najlepiej słyszalny. Zakres zmienia się co
  TEXT krótki blok, a nie co próbkę: stąd nazwa "prawie chwilowe". Bit
  TEXT parzystości pozwala wykryć błąd próbki.
  END_OF_PAGE

page 6
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Ramka NICAM~: 728 bitów w 1 ms
  TEXT Dane płyną ramkami po 1 ms. Każda ma 728 bitów: 8 bitów synchronizacji
  TEXT ramki, 5 bitów sterujących, 11 bitów dodatkowych i 704 bity dźwięku.
  TEXT Górny pasek pokazuje całą ramkę w skali (0,75 punktu na bit), dolny -
  TEXT jej początek powiększony (10 punktów na bit) i dalszą część dźwięku.
  # the whole frame, 0.75 px a bit, from x 48: 8 -> 6 px, 5 -> 3.75 px, 11 -> 8.25 px, 704 -> 528 px
  CALC_A 48
  CALC_B 0.75
  SET_COLOURS 4, 0
  FILLED_BAR %A, 130, %A+8*%B, 150
  SET_COLOURS 1, 0
  FILLED_BAR %A+8*%B, 130, %A+13*%B, 150
  SET_COLOURS 2, 0
  FILLED_BAR %A+13*%B, 130, %A+24*%B, 150
  SET_COLOURS 8, 0
  FILLED_BAR %A+24*%B, 130, %A+728*%B, 150
  # the start magnified, 10 px a bit
  CALC_B 10
  SET_COLOURS 4, 0
  FILLED_BAR %A, 220, %A+8*%B, 240
  SET_COLOURS 1, 0
  FILLED_BAR %A+8*%B, 220, %A+13*%B, 240
  SET_COLOURS 2, 0
  FILLED_BAR %A+13*%B, 220, %A+24*%B, 240
  SET_COLOURS 8, 0
  FILLED_BAR %A+24*%B, 220, 594, 240
  SET_COLOURS 0, 4
  LINE 48, 152, 48, 218
  LINE 66, 152, 288, 218
  MOVE_PEN 48, 116
  PLAIN_TEXT 1 ms = 728 bitów
  MOVE_PEN 470, 116
  PLAIN_TEXT 704 bity dźwięku
  MOVE_PEN 52, 248
  PLAIN_TEXT 8 bitów
  MOVE_PEN 130, 248
  PLAIN_TEXT 5 bitów
  MOVE_PEN 194, 248
  PLAIN_TEXT 11 bitów
  MOVE_PEN 380, 248
  PLAIN_TEXT 704 bity dźwięku (skrócone)
  MOVE_PEN 24, 270
  TEXT Czerwony - synchronizacja ramki: stały wzór bitów, po którym dekoder
  TEXT znajduje początek ramki. Niebieski - bity sterujące: mówią dekoderowi,
  TEXT co niosą bity dźwięku (np. stereo albo dwa osobne kanały). Zielony -
  TEXT bity dodatkowe. Szary - dźwięk: 704 bity, czyli 704 / 728 ≈ 96,7 %
  TEXT ramki. Przykład: 1000 ramek na sekundę · 728 bitów = 728 000 bit/s.
  TEXT Gdy dekoder znajduje wzór synchronizacji co 1 ms, jest zsynchronizowany
  TEXT z ramkami i zapala ~wskaźnik NICAM~.
  END_OF_PAGE

page 7
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~QPSK~ - modulacja fazy nośnej 5,85 MHz
  TEXT Strumień 728 kbit/s moduluje fazę nośnej. W DQPSK (różnicowej QPSK)
  TEXT każda para bitów to jedna z czterech zmian fazy: 0°, 90°, 180° lub 270°.
  TEXT Amplituda jest stała. Odbiornik porównuje fazę każdego symbolu z fazą
  TEXT poprzedniego, więc nie potrzebuje wzorca fazy bezwzględnej.
  TEXT Przykład: 728 000 bit/s / 2 bity = 364 000 symboli na sekundę; na jeden
  TEXT symbol przypada 5 850 000 / 364 000 ≈ 16 okresów nośnej.
  MOVE_PEN 0, 0
  PICTURE STEQPSK.CGV
  # a carrier, two cycles a symbol of 80 px (not to scale), phases 0, 90, 270, 180, 180 degrees
  LINE 230, 250, 630, 250
  SET_COLOURS 4, 0
  CALC_D 0
  CALC_A 0
  CALC_B 250-25*SIN(%D)
  REPEAT 40
    CALC_A %A+1
    CALC_C 250-25*SIN(0.15708*%A*2+%D)
    LINE 228+%A*2, %B, 230+%A*2, %C
    CALC_B %C
  END_REPEAT
  CALC_D 1.5708
  CALC_B 250-25*SIN(0.15708*%A*2+%D)
  REPEAT 40
    CALC_A %A+1
    CALC_C 250-25*SIN(0.15708*%A*2+%D)
    LINE 228+%A*2, %B, 230+%A*2, %C
    CALC_B %C
  END_REPEAT
  CALC_D 4.7124
  CALC_B 250-25*SIN(0.15708*%A*2+%D)
  REPEAT 40
    CALC_A %A+1
    CALC_C 250-25*SIN(0.15708*%A*2+%D)
    LINE 228+%A*2, %B, 230+%A*2, %C
    CALC_B %C
  END_REPEAT
  CALC_D 3.1416
  CALC_B 250-25*SIN(0.15708*%A*2+%D)
  REPEAT 80
    CALC_A %A+1
    CALC_C 250-25*SIN(0.15708*%A*2+%D)
    LINE 228+%A*2, %B, 230+%A*2, %C
    CALC_B %C
  END_REPEAT
  SET_COLOURS 1, 0
  LINE 310, 210, 310, 290
  LINE 390, 210, 390, 290
  LINE 470, 210, 470, 290
  LINE 550, 210, 550, 290
  SET_COLOURS 0, 4
  MOVE_PEN 318, 200
  PLAIN_TEXT +90°
  MOVE_PEN 396, 200
  PLAIN_TEXT +180°
  MOVE_PEN 476, 200
  PLAIN_TEXT +270°
  MOVE_PEN 560, 200
  PLAIN_TEXT 0°
  MOVE_PEN 230, 296
  PLAIN_TEXT nośna, symbole nie w skali
  MOVE_PEN 130, 176
  PLAIN_TEXT 4 położenia fazy
  MOVE_PEN 24, 344
  TEXT Na kole: cztery położenia fazy, strzałka - zmiana o 90° między dwoma
  TEXT symbolami. Prawy przycisk na punkcie objaśnia go. Zakłócenie musi
  TEXT przesunąć fazę aż o 45°, by dekoder pomylił symbol - dlatego nośna
  TEXT NICAM może być o 20 dB słabsza od nośnej wizji.
  END_OF_PAGE

page 8
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Dekoder NICAM~ w odbiorniku
  TEXT Sygnał z mieszacza fonii idzie przez dwa filtry: 5,85 MHz do dekodera
  TEXT NICAM, 6,5 MHz do toru fonii FM. Prawy przycisk na bloku objaśnia go;
  TEXT lewy na filtrze, demodulatorze, synchronizmie, ekspanderze lub
  TEXT przetwornikach prowadzi do strony o tym bloku.
  MOVE_PEN 0, 14
  PICTURE STEDEK.CGV
  MOVE_PEN 52, 102
  PLAIN_TEXT Filtr
  MOVE_PEN 44, 114
  PLAIN_TEXT 5,85 MHz
  MOVE_PEN 162, 102
  PLAIN_TEXT Demodulator
  MOVE_PEN 186, 114
  PLAIN_TEXT DQPSK
  MOVE_PEN 306, 102
  PLAIN_TEXT Synchronizm
  MOVE_PEN 330, 114
  PLAIN_TEXT ramki
  MOVE_PEN 464, 102
  PLAIN_TEXT Ekspander
  MOVE_PEN 468, 114
  PLAIN_TEXT 14 bitów
  MOVE_PEN 452, 172
  PLAIN_TEXT Przetworniki
  MOVE_PEN 464, 184
  PLAIN_TEXT C/A L i R
  MOVE_PEN 306, 200
  PLAIN_TEXT Przełącznik
  MOVE_PEN 318, 212
  PLAIN_TEXT NICAM/FM
  MOVE_PEN 56, 232
  PLAIN_TEXT Filtr
  MOVE_PEN 48, 244
  PLAIN_TEXT 6,5 MHz
  MOVE_PEN 174, 232
  PLAIN_TEXT Detektor
  MOVE_PEN 198, 244
  PLAIN_TEXT FM
  MOVE_PEN 2, 164
  PLAIN_TEXT we
  MOVE_PEN 168, 138
  PLAIN_TEXT 728 kbit/s
  MOVE_PEN 358, 140
  PLAIN_TEXT bity sterujące
  MOVE_PEN 606, 218
  PLAIN_TEXT L
  MOVE_PEN 606, 238
  PLAIN_TEXT R
  MOVE_PEN 440, 254
  PLAIN_TEXT do wzmacniaczy m.cz.
  MOVE_PEN 24, 278
  TEXT Demodulator odtwarza z faz nośnej strumień 728 kbit/s. Układ
  TEXT synchronizmu szuka co 1 ms wzoru 8 bitów i czyta bity sterujące.
  TEXT Ekspander przywraca próbkom 14 bitów, a dwa przetworniki
  TEXT cyfrowo-analogowe (C/A) dają po 32 000 próbek na sekundę sygnały L i R.
  TEXT Przełącznik wybiera źródło: NICAM albo fonię FM. Gdy bitów nie da się
  TEXT odczytać (słaby sygnał, odbicia), dekoder gasi wskaźnik NICAM,
  TEXT a przełącznik wraca do fonii FM - dźwięk nie milknie.
  SET_VARIABLE 1=12
  SET_VARIABLE 2=7
  SET_VARIABLE 3=6
  SET_VARIABLE 4=5
  SET_VARIABLE 5=4
  END_OF_PAGE

section 9
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~System dwunośny~ - inna metoda, niestosowana w TVP
  TEXT Drugi sposób na stereo jest analogowy: obok zwykłej nośnej fonii
  TEXT nadaje się drugą nośną FM, słabszą o 7 dB (20 dB pod wizją).
  TEXT W normie B/G (np. w Niemczech) pierwsza leży 5,5 MHz nad wizją,
  TEXT druga 5,742 MHz, czyli o 242,1875 kHz wyżej.
  TEXT Przykład: 15,5 · 15 625 Hz = 242 187,5 Hz - odstęp to 15,5 razy
  TEXT częstotliwość linii.
  TEXT
  TEXT Warianty dla D/K (pierwsza nośna 6,5 MHz) różnią się między krajami:
  TEXT druga nośna 6,258, 6,742 albo 5,742 MHz nad wizją.
  TEXT
  TEXT Przy stereo pierwsza nośna niesie M = (L + R) / 2 - odbiornik mono
  TEXT gra z niej pełny dźwięk. Druga niesie sygnał R (dlaczego nie L - R,
  TEXT wyjaśnia następna strona).
  TEXT
  TEXT W Polsce standardem telewizji był NICAM (norma D1), nie system
  TEXT dwunośny; tu służy do porównania: analogowa nośna dodaje szum do
  TEXT dźwięku, cyfrowa - nie.
  # the two D/K carriers, to scale: 200 px a MHz, 6,5 MHz at x 330
  LINE 120, 400, 600, 400
  LINE 330, 400, 330, 300
  LINE 178, 400, 178, 335
  LINE 282, 400, 282, 335
  LINE 378, 400, 378, 335
  MOVE_PEN 318, 408
  PLAIN_TEXT 6,5
  MOVE_PEN 358, 408
  PLAIN_TEXT 6,742
  MOVE_PEN 158, 408
  PLAIN_TEXT 5,742
  MOVE_PEN 262, 408
  PLAIN_TEXT 6,258
  MOVE_PEN 340, 300
  PLAIN_TEXT nośna 1 (FM, M)
  MOVE_PEN 388, 336
  PLAIN_TEXT warianty nośnej 2 (R)
  MOVE_PEN 24, 418
  PLAIN_TEXT MHz nad wizją; częstotliwość w skali (1 MHz = 200 punktów), wysokość nie.
  END_OF_PAGE

page 10
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Macierz~ systemu dwunośnego i szum
  TEXT    nośna 1: M = (L + R) / 2,     nośna 2: R,
  TEXT    macierz odbiornika: L = 2M - R,   R = R.
  TEXT Przykład: L = 0,6 V, R = 0,2 V. Nośna 1 niesie M = 0,4 V, a macierz
  TEXT liczy L = 2 · 0,4 - 0,2 = 0,6 V. Odbiornik mono gra M - oba kanały.
  # L, R and M = (L+R)/2 (not to scale)
  CALC_A 0
  REPEAT 66
    LINE 80+%A*8, 112-14*SIN(%A/4), 88+%A*8, 112-14*SIN((%A+1)/4)
    LINE 80+%A*8, 154-14*SIN(%A/9), 88+%A*8, 154-14*SIN((%A+1)/9)
    LINE 80+%A*8, 196-7*SIN(%A/4)-7*SIN(%A/9), 88+%A*8, 196-7*SIN((%A+1)/4)-7*SIN((%A+1)/9)
    CALC_A %A+1
  END_REPEAT
  MOVE_PEN 40, 108
  PLAIN_TEXT L
  MOVE_PEN 40, 150
  PLAIN_TEXT R
  MOVE_PEN 40, 192
  PLAIN_TEXT M
  MOVE_PEN 24, 222
  TEXT Dlaczego druga nośna niesie R, a nie różnicę L - R jak radio UKW?
  TEXT W trybie dwujęzycznym ta sama nośna niesie język II - pełny dźwięk.
  TEXT Sygnał R też jest pełnym dźwiękiem o takim samym poziomie i paśmie:
  TEXT tor nośnej 2 pracuje jednakowo w obu trybach i zawsze daje zwykły
  TEXT dźwięk. Sama różnica L - R do słuchania się nie nadaje: głos lektora
  TEXT ze środka sceny (L = R) znika w niej całkowicie.
  TEXT Słabą stroną jest szum. Druga nośna jest o 7 dB słabsza, więc jej tor
  TEXT szumi bardziej, a ponieważ L = 2M - R, szum toru R trafia do ~obu~
  TEXT kanałów: do R wprost, do L z przeciwnym znakiem. Przykład: szum
  TEXT 0,01 V w torze R daje R = 0,21 V i L = 0,8 - 0,21 = 0,59 V.
  TEXT Macierz wymaga też równych wzmocnień obu torów. Gdy tor R wzmacnia
  TEXT o 10 % za dużo: L = 2M - 1,1 R = L - 0,1 R - ~przesłuch~: do kanału L
  TEXT przenika 10 % sygnału R (-20 dB). NICAM tych wad nie ma: kanały L i R
  TEXT płyną osobno jako liczby, a szum nie przechodzi przez odczyt bitów.
  END_OF_PAGE

page 11
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Ton pilotujący~ i dźwięk dwujęzyczny
  TEXT Skąd odbiornik systemu dwunośnego wie, co nadaje stacja? Druga nośna
  TEXT niesie oprócz dźwięku nośną pilota 54,6875 kHz (3,5 · 15 625 Hz) z modulacją
  TEXT amplitudy 50 % jednym z dwóch tonów (rysunek nie w skali):
  # the pilot, 50 % AM by the identification tone
  LINE 40, 122, 600, 122
  SET_COLOURS 4, 0
  CALC_A 0
  CALC_B 122
  REPEAT 280
    CALC_A %A+1
    CALC_C 122-16*(1+0.5*SIN(%A/30))*SIN(%A*0.9)
    LINE 38+%A*2, %B, 40+%A*2, %C
    CALC_B %C
  END_REPEAT
  SET_COLOURS 0, 4
  MOVE_PEN 24, 158
  TEXT    117,5 Hz - stereo (macierz L = 2M - R, wskaźnik stereo),
  TEXT    274,1 Hz - dwa języki (macierz wyłączona),
  TEXT    brak tonu - mono.
  TEXT Dekoder pilota sam włącza lub wyłącza macierz. W NICAM tę informację
  TEXT niosą bity sterujące ramki.
  TEXT
  TEXT ~Dźwięk dwujęzyczny~: nośna 1 niesie język I - odbiornik mono odtwarza
  TEXT właśnie jego - a nośna 2 język II. Widz wybiera przyciskiem I, II albo
  TEXT I+II (język I w jednym głośniku, II w drugim).
  RECTANGLE 120, 320, 240, 350
  RECTANGLE 400, 320, 520, 350
  RECTANGLE 260, 370, 380, 400
  LINE 180, 350, 290, 370
  LINE 460, 350, 350, 370
  MOVE_PEN 148, 331
  PLAIN_TEXT język I
  MOVE_PEN 424, 331
  PLAIN_TEXT język II
  MOVE_PEN 276, 381
  PLAIN_TEXT przełącznik
  MOVE_PEN 24, 414
  PLAIN_TEXT Przykład: 3,5 · 15 625 Hz = 54 687,5 Hz. Rysunek nie w skali.
  END_OF_PAGE

section 12
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Fonia quasi-split~ - osobny filtr fonii
  TEXT W systemie różnicowym nośne fonii 6,5 i 5,85 MHz powstają w detektorze
  TEXT wizji z nośnej wizji zmodulowanej obrazem; zmiany jej amplitudy od
  TEXT obrazu i impulsów pola przenikają do fonii (~brum~). Dla stereo i NICAM
  TEXT to za dużo. W torze quasi-split sygnał p.cz. dzieli się na dwie gałęzie,
  TEXT a każda ma własny ~filtr OFP~. Prawy przycisk na bloku objaśnia go.
  MOVE_PEN 0, 0
  PICTURE STEQSS.CGV
  MOVE_PEN 32, 174
  PLAIN_TEXT Głowica
  MOVE_PEN 140, 168
  PLAIN_TEXT Wzmacniacz
  MOVE_PEN 152, 180
  PLAIN_TEXT wstępny
  MOVE_PEN 300, 118
  PLAIN_TEXT Filtr OFP
  MOVE_PEN 316, 130
  PLAIN_TEXT wizji
  MOVE_PEN 444, 118
  PLAIN_TEXT Detektor
  MOVE_PEN 456, 130
  PLAIN_TEXT wizji
  MOVE_PEN 300, 238
  PLAIN_TEXT Filtr OFP
  MOVE_PEN 316, 250
  PLAIN_TEXT fonii
  MOVE_PEN 444, 238
  PLAIN_TEXT Mieszacz
  MOVE_PEN 456, 250
  PLAIN_TEXT fonii
  MOVE_PEN 548, 114
  PLAIN_TEXT wizja
  MOVE_PEN 538, 228
  PLAIN_TEXT 6,5 MHz
  MOVE_PEN 538, 262
  PLAIN_TEXT 5,85 MHz
  MOVE_PEN 262, 272
  PLAIN_TEXT 38; 32,15; 31,5 MHz
  MOVE_PEN 24, 290
  TEXT Filtr wizji ma krzywą Nyquista i mocno tłumi nośne fonii: obraz jest
  TEXT czysty. Filtr fonii przepuszcza nośną wizji 38 MHz i nośne fonii:
  TEXT FM 38 - 6,5 = 31,5 MHz i NICAM 38 - 5,85 = 32,15 MHz, bez wstęg wizji.
  TEXT W mieszaczu fonii nośna wizji jest najpierw ograniczona (stała
  TEXT amplituda), więc różnice 38 - 31,5 = 6,5 MHz i 38 - 32,15 = 5,85 MHz
  TEXT prawie nie niosą śladu obrazu. Odstęp nośnych nadal ustala nadajnik,
  TEXT jak w systemie różnicowym: odpływ heterodyny nie rozstraja dźwięku.
  END_OF_PAGE

page 13
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Typowy układ~ części stereo odbiornika lat 90.
  TEXT Tak wygląda część dźwiękowa wielu odbiorników NICAM sprzedawanych
  TEXT w Polsce (nie jeden konkretny model). PK1 - PK4 to punkty kontrolne.
  TEXT Prawy przycisk objaśnia element; lewy na US1, US2, filtrze, punkcie PK
  TEXT lub wskaźniku prowadzi do strony o nim.
  MOVE_PEN 0, 0
  PICTURE STEUKL.CGV
  MOVE_PEN 52, 178
  PLAIN_TEXT US1
  MOVE_PEN 36, 192
  PLAIN_TEXT p.cz. i
  MOVE_PEN 32, 204
  PLAIN_TEXT mieszacz
  MOVE_PEN 44, 216
  PLAIN_TEXT fonii
  MOVE_PEN 0, 188
  PLAIN_TEXT we
  MOVE_PEN 134, 166
  PLAIN_TEXT 5,85
  MOVE_PEN 138, 226
  PLAIN_TEXT 6,5
  MOVE_PEN 160, 148
  PLAIN_TEXT PK1
  MOVE_PEN 234, 150
  PLAIN_TEXT US2
  MOVE_PEN 214, 164
  PLAIN_TEXT dekoder
  MOVE_PEN 226, 176
  PLAIN_TEXT NICAM
  MOVE_PEN 258, 106
  PLAIN_TEXT wskaźnik NICAM
  MOVE_PEN 234, 232
  PLAIN_TEXT US4
  MOVE_PEN 198, 246
  PLAIN_TEXT tor fonii FM
  MOVE_PEN 303, 136
  PLAIN_TEXT PK2
  MOVE_PEN 303, 254
  PLAIN_TEXT PK3
  MOVE_PEN 368, 150
  PLAIN_TEXT US3
  MOVE_PEN 336, 190
  PLAIN_TEXT przełącznik
  MOVE_PEN 340, 202
  PLAIN_TEXT i głośność
  MOVE_PEN 484, 180
  PLAIN_TEXT US5
  MOVE_PEN 464, 194
  PLAIN_TEXT końcówka
  MOVE_PEN 480, 206
  PLAIN_TEXT mocy
  MOVE_PEN 538, 152
  PLAIN_TEXT PK4
  MOVE_PEN 600, 166
  PLAIN_TEXT L
  MOVE_PEN 600, 226
  PLAIN_TEXT R
  MOVE_PEN 24, 286
  TEXT US1 daje obie nośne fonii (quasi-split). Filtr ceramiczny 5,85 MHz
  TEXT prowadzi NICAM do dekodera US2, filtr 6,5 MHz fonię FM do US4. US3
  TEXT wybiera źródło, reguluje głośność i balans, US5 wzmacnia L i R.
  TEXT Napięcia zasilania i amplitudy w punktach podaje instrukcja serwisowa
  TEXT danego odbiornika; tu ważne jest, co w którym punkcie ma być:
  TEXT  PK1 - nośna 5,85 MHz o stałej amplitudzie (przed dekoderem),
  TEXT  PK2 - m.cz. kanału L z dekodera NICAM, PK3 - m.cz. mono z toru FM,
  TEXT  PK4 - m.cz. kanału L na głośniku, wzmocniona.
  SET_VARIABLE 1=12
  SET_VARIABLE 2=8
  SET_VARIABLE 3=12
  SET_VARIABLE 4=8
  SET_VARIABLE 8=14
  SET_VARIABLE 9=14
  SET_VARIABLE 10=14
  SET_VARIABLE 11=14
  SET_VARIABLE 12=6
  END_OF_PAGE

page 14
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT Oscylogramy w punktach kontrolnych
  TEXT Program stereo NICAM, średnia głośność. Kształty, nie w skali.
  RECTANGLE 40, 70, 300, 210
  RECTANGLE 340, 70, 600, 210
  RECTANGLE 40, 250, 300, 390
  RECTANGLE 340, 250, 600, 390
  SET_COLOURS 4, 0
  # PK1: the NICAM carrier, constant amplitude, a phase jump after every 42 steps
  CALC_A 0
  CALC_B 140
  CALC_D 0
  REPEAT 42
    CALC_A %A+1
    CALC_C 140-30*SIN(0.7480*%A+%D)
    LINE 48+%A*2, %B, 50+%A*2, %C
    CALC_B %C
  END_REPEAT
  CALC_D 1.5708
  REPEAT 42
    CALC_A %A+1
    CALC_C 140-30*SIN(0.7480*%A+%D)
    LINE 48+%A*2, %B, 50+%A*2, %C
    CALC_B %C
  END_REPEAT
  CALC_D 4.7124
  REPEAT 41
    CALC_A %A+1
    CALC_C 140-30*SIN(0.7480*%A+%D)
    LINE 48+%A*2, %B, 50+%A*2, %C
    CALC_B %C
  END_REPEAT
  # PK2: audio L of a stereo programme
  CALC_A 0
  CALC_B 140
  REPEAT 125
    CALC_A %A+1
    CALC_C 140-25*SIN(%A/8)
    LINE 348+%A*2, %B, 350+%A*2, %C
    CALC_B %C
  END_REPEAT
  # PK3: mono audio M from the FM channel
  CALC_A 0
  CALC_B 320
  REPEAT 125
    CALC_A %A+1
    CALC_C 320-13*SIN(%A/8)-13*SIN(%A/3)
    LINE 48+%A*2, %B, 50+%A*2, %C
    CALC_B %C
  END_REPEAT
  # PK4: audio L on the speaker, amplified
  CALC_A 0
  CALC_B 320
  REPEAT 125
    CALC_A %A+1
    CALC_C 320-50*SIN(%A/8)
    LINE 348+%A*2, %B, 350+%A*2, %C
    CALC_B %C
  END_REPEAT
  SET_COLOURS 0, 4
  MOVE_PEN 40, 56
  PLAIN_TEXT PK1: nośna 5,85 MHz
  MOVE_PEN 340, 56
  PLAIN_TEXT PK2: m.cz. L z dekodera
  MOVE_PEN 40, 236
  PLAIN_TEXT PK3: m.cz. mono z toru FM
  MOVE_PEN 340, 236
  PLAIN_TEXT PK4: m.cz. L na głośniku
  MOVE_PEN 24, 398
  TEXT Przykład: na PK2 jest dźwięk, na PK4 nie - US5 lub jego zasilanie.
  TEXT Na PK1 nośna jest, a wskaźnik NICAM nie świeci - US2 lub jego zasilanie.
  END_OF_PAGE

page 15
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Sprawdzanie części stereo~
  TEXT Filtry ceramiczne 5,85 i 6,5 MHz, filtry OFP i dekoder NICAM nie
  TEXT wymagają strojenia. Stroi się tylko to, co podaje instrukcja serwisowa
  TEXT (np. obwód fazujący toru FM). Kolejność sprawdzania:
  TEXT
  TEXT  1. Program stereo NICAM: wskaźnik NICAM musi świecić. Nie świeci -
  TEXT     oscyloskop na PK1: czy jest nośna 5,85 MHz o stałej amplitudzie?
  TEXT  2. Rozdzielenie kanałów: generator telewizyjny z modulatorem NICAM,
  TEXT     ton tylko w kanale L. Na PK2 i w głośniku L ton, w głośniku R cisza.
  TEXT     Potem to samo dla R.
  TEXT  3. Powrót do FM: tłumikiem stopniowo osłabiać sygnał z anteny. Przy
  TEXT     słabym sygnale wskaźnik NICAM gaśnie, a dźwięk gra dalej z fonii FM,
  TEXT     bez przerwy i bez trzasków.
  TEXT  4. Program bez NICAM: dźwięk mono z toru FM, sygnał na PK3; ten sam
  TEXT     dźwięk w obu głośnikach.
  TEXT  5. Dźwięk dwujęzyczny: przyciski I, II, I+II zmieniają język.
  TEXT
  TEXT Przykład: w kroku 2 przy tonie w L słychać go cicho także w R. W NICAM
  TEXT kanały płyną osobno jako liczby, więc przyczyna leży za dekoderem:
  TEXT w US3 (przełącznik, balans) albo w US5.
  END_OF_PAGE

page 16
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Uszkodzenia części stereo~
  SET_COLOURS 4, 0
  TEXT objaw                   blok                   co zmierzyć
  SET_COLOURS 0, 4
  TEXT program NICAM, a        filtr 5,85 MHz,        oscylogram PK1,
  TEXT wskaźnik nie świeci     dekoder US2            zasilanie US2
  TEXT
  TEXT dźwięk przeskakuje      słaby sygnał, odbicia, poziom sygnału
  TEXT NICAM - FM - NICAM      antena, głowica        na wejściu odbiornika
  TEXT
  TEXT NICAM świeci, cisza     US5, głośnik,          oscylogram PK2
  TEXT w jednym głośniku       US3 (balans)           i PK4 (dla R tor R)
  TEXT
  TEXT program mono: cisza,    filtr 6,5 MHz,         oscylogram PK3
  TEXT NICAM gra dobrze        tor FM US4
  TEXT
  TEXT brum w fonii FM,        ogranicznik w US4,     oscylogram PK3,
  TEXT NICAM gra czysto        mieszacz fonii US1     sygnał za filtrem 6,5
  TEXT
  TEXT dwa języki naraz        przełącznik US3,       przyciski I, II, I+II
  TEXT zamiast jednego         dekoder (tryb)         i wskaźnik trybu
  TEXT
  TEXT system dwunośny:        tor drugiej nośnej,    wzmocnienia obu torów,
  TEXT szum w L i R, przesłuch macierz                napięcia L i R
  TEXT
  TEXT Przy braku dźwięku szuka się od końca toru: PK4, potem PK2, PK3 i PK1.
  END_OF_PAGE

page 17
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Zapamiętaj~
  TEXT
  TEXT  1. Polska: normy D/K, fonia FM 6,5 MHz; stereo to NICAM 728 na
  TEXT     5,85 MHz nad wizją (próby 1994, regularnie od stycznia 1997).
  TEXT  2. Norma D1: pasmo wizji 5 MHz, NICAM 5,85 MHz, FM 6,5 MHz pozostaje;
  TEXT     fonia FM 13 dB (20 : 1), NICAM 20 dB (100 : 1) pod wizją.
  TEXT  3. NICAM: 32 kHz, próbki 14-bitowe wysyłane jako 10 bitów i bit
  TEXT     parzystości (kompandowanie prawie chwilowe).
  TEXT  4. Ramka 1 ms = 728 bitów: 8 synchronizacji, 5 sterujących,
  TEXT     11 dodatkowych, 704 dźwięku; 728 kbit/s.
  TEXT  5. DQPSK: para bitów = zmiana fazy o 0°, 90°, 180° lub 270°.
  TEXT  6. Przy błędach NICAM odbiornik wraca do fonii FM.
  TEXT  7. System dwunośny (niestosowany w TVP): nośna 1 - M = (L + R) / 2,
  TEXT     nośna 2 - R (przy dwóch językach język II); macierz L = 2M - R;
  TEXT     szum toru R trafia do obu kanałów. D/K: 6,5 MHz i 6,258, 6,742
  TEXT     lub 5,742 MHz.
  TEXT  8. Pilot 54,6875 kHz: 117,5 Hz stereo, 274,1 Hz dwa języki.
  TEXT  9. Quasi-split: osobny filtr OFP fonii, mniej brumu niż w systemie
  TEXT     różnicowym; 38 - 32,15 = 5,85 MHz, 38 - 31,5 = 6,5 MHz.
  END_OF_PAGE
