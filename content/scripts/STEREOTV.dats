# STEREO: stereo sound in television - the two-carrier system, the pilot tone and
# the dual-language sound, the decoder and the faults.

section 1
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 14
  TEXT ~DŹWIĘK STEREO W TELEWIZJI~
  TEXT
  TEXT Zwykły odbiornik ma jeden tor fonii: jedna ~nośna fonii~ FM niesie
  TEXT jeden sygnał. Dźwięk stereofoniczny wymaga dwóch sygnałów: kanału
  TEXT lewego ~L~ i prawego ~R~. Muszą one dojść do widza w jednym kanale
  TEXT telewizyjnym, a stary odbiornik mono musi nadal grać poprawnie -
  TEXT to warunek ~zgodności~.
  # two loudspeakers and a listener
  RECTANGLE 120, 160, 170, 230
  CIRCLE 145, 195, 18
  RECTANGLE 470, 160, 520, 230
  CIRCLE 495, 195, 18
  CIRCLE 320, 330, 20
  LINE 170, 210, 305, 320
  LINE 470, 210, 335, 320
  MOVE_PEN 128, 240
  TEXT L
  MOVE_PEN 478, 240
  TEXT R
  MOVE_PEN 264, 360
  TEXT słuchacz
  MOVE_PEN 24, 390
  TEXT Druga możliwość: dwa niezależne sygnały - ~dźwięk dwujęzyczny~.
  END_OF_PAGE

section 2
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 14
  TEXT ~System dwunośny~ - dwie nośne fonii FM
  MOVE_PEN 20, 70
  PICTURE STEWIDMO.CGV
  MOVE_PEN 236, 296
  TEXT 5,5 MHz
  MOVE_PEN 460, 306
  TEXT 242 kHz
  MOVE_PEN 24, 330
  TEXT Obok zwykłej nośnej fonii (5,5 MHz w CCIR B/G) nadaje się ~drugą~
  TEXT ~nośną~ 5,742 MHz, o 242 kHz wyżej (15,5 x częstotliwość linii).
  TEXT Pierwsza niesie (L+R)/2 - odbiornik mono gra z niej pełny dźwięk;
  TEXT druga niesie sam sygnał R. Druga nośna jest o 7 dB słabsza.
  END_OF_PAGE

page 3
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 14
  TEXT ~Macierz~ - jak odzyskać L i R
  TEXT
  TEXT   nośna 1:   M = (L + R) / 2
  TEXT   nośna 2:   R
  TEXT
  TEXT   odbiornik: L = 2M - R,   R = R
  TEXT
  # two waveforms L and R and their sum
  CALC_A 0
  REPEAT 70
    LINE 40+%A*8, 180-20*SIN(%A/4), 48+%A*8, 180-20*SIN((%A+1)/4)
    LINE 40+%A*8, 240-20*SIN(%A/9), 48+%A*8, 240-20*SIN((%A+1)/9)
    LINE 40+%A*8, 310-10*SIN(%A/4)-10*SIN(%A/9), 48+%A*8, 310-10*SIN((%A+1)/4)-10*SIN((%A+1)/9)
    CALC_A %A+1
  END_REPEAT
  MOVE_PEN 600, 174
  TEXT L
  MOVE_PEN 600, 234
  TEXT R
  MOVE_PEN 600, 304
  TEXT M
  MOVE_PEN 24, 350
  TEXT ~Przesłuch~ między kanałami zależy od równości wzmocnień obu torów:
  TEXT błąd 1 dB daje już słyszalne pogorszenie rozdzielenia kanałów.
  TEXT Dlaczego druga nośna niesie R, a nie L-R? Bo szum drugiego toru
  TEXT wchodzi wtedy tylko do jednego kanału i mniej przeszkadza.
  END_OF_PAGE

section 4
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 14
  TEXT ~Ton pilotujący~ - odbiornik wie, co nadaje stacja
  # the pilot: a 54.7 kHz carrier keyed on and off by the identification tone
  CALC_A 0
  REPEAT 140
    CALC_B 1
    CALC_C 1+0.8*SIN(%A/7)
    LINE 40+%A*4, 130-20*%C*SIN(%A*1.6), 44+%A*4, 130-20*%C*SIN((%A+1)*1.6)
    CALC_A %A+1
  END_REPEAT
  MOVE_PEN 40, 170
  TEXT pilot 54,7 kHz zmodulowany AM tonem identyfikacji
  MOVE_PEN 24, 200
  TEXT Druga nośna przenosi oprócz dźwięku ~ton pilotujący~: podnośną
  TEXT 54,6875 kHz (3,5 x częstotliwość linii) zmodulowaną amplitudowo
  TEXT jednym z dwóch tonów:
  TEXT   117,5 Hz - nadawany jest ~dźwięk stereo~,
  TEXT   274,1 Hz - ~dźwięk dwujęzyczny~ (dwa niezależne programy),
  TEXT   brak modulacji - zwykły dźwięk mono.
  TEXT Dekoder pilota przełącza macierz samoczynnie i zapala wskaźnik
  TEXT stereo. Częstotliwości związane z linią ułatwiają filtrowanie
  TEXT i nie dają dudnień z resztkami sygnału wizji.
  END_OF_PAGE

page 5
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 14
  TEXT ~Dźwięk dwujęzyczny~
  TEXT
  TEXT Film zagraniczny może mieć ścieżkę oryginalną i przetłumaczoną.
  TEXT Przy pilocie 274,1 Hz:
  TEXT   nośna 1 niesie ~język 1~ (odbiornik mono słyszy właśnie go),
  TEXT   nośna 2 niesie ~język 2~.
  TEXT Macierz nie miesza wtedy sygnałów: widz wybiera przyciskiem
  TEXT I, II lub I+II (jeden język w każdym głośniku, albo w słuchawkach).
  RECTANGLE 120, 200, 240, 240
  RECTANGLE 400, 200, 520, 240
  MOVE_PEN 136, 214
  TEXT język I
  MOVE_PEN 412, 214
  TEXT język II
  RECTANGLE 260, 280, 380, 330
  LINE 180, 240, 290, 280
  LINE 460, 240, 350, 280
  MOVE_PEN 272, 298
  TEXT przełącznik
  MOVE_PEN 24, 350
  TEXT Ten sam sprzęt przenosi komentarz sportowy w dwóch językach
  TEXT albo drugi, niezależny program radiowy.
  END_OF_PAGE

section 6
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 14
  TEXT ~Dekoder stereo w odbiorniku~
  MOVE_PEN 20, 60
  PICTURE STEDEK.CGV
  MOVE_PEN 530, 104
  TEXT L
  MOVE_PEN 530, 164
  TEXT R
  MOVE_PEN 360, 134
  TEXT Macierz
  MOVE_PEN 32, 94
  TEXT 5,5 MHz
  MOVE_PEN 28, 174
  TEXT 5,742 MHz
  MOVE_PEN 180, 94
  TEXT det. FM 1
  MOVE_PEN 180, 174
  TEXT det. FM 2
  MOVE_PEN 370, 254
  TEXT pilot
  MOVE_PEN 24, 300
  TEXT Odbiornik stereo ma ~dwa tory fonii~: dwa filtry, dwa detektory FM,
  TEXT dekoder pilota, macierz i dwa wzmacniacze m.cz. z głośnikami.
  TEXT Potrzebuje też głowicy i p.cz. o dobrej liniowości fazy - inaczej
  TEXT brzęczenie od wizji przenika do obu torów.
  TEXT Prawy przycisk na blokach pokaże ich zadania.
  END_OF_PAGE

page 7
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 14
  TEXT ~Inne systemy i uszkodzenia~
  TEXT
  TEXT Obok systemu dwunośnego FM stosowano cyfrowy dźwięk ~NICAM~:
  TEXT dwa kanały cyfrowe z kompresją na nośnej 5,85 MHz (B/G)
  TEXT lub 6,552 MHz (I), modulowanej fazowo (QPSK), 728 kbit/s.
  TEXT W normie D/K fonia stereo była rzadka; odbiornik wielonormowy
  TEXT musi znać odstępy nośnych każdej normy.
  TEXT
  TEXT ~Typowe usterki~:
  TEXT - brak wskaźnika stereo przy programie stereo: dekoder pilota,
  TEXT   odstrojony filtr 54,7 kHz, za słaba druga nośna;
  TEXT - dźwięk tylko w jednym głośniku: jeden wzmacniacz m.cz.;
  TEXT - szum w jednym kanale: tor drugiej nośnej (filtr, detektor);
  TEXT - przy dwóch językach oba słychać naraz: macierz nie przełącza.
  END_OF_PAGE

page 8
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 14
  TEXT ~Podsumowanie~
  TEXT
  TEXT   nośna 1: 5,5 MHz nad wizją, sygnał (L+R)/2 lub język I
  TEXT   nośna 2: 5,742 MHz, sygnał R lub język II, o 7 dB słabsza
  TEXT   odstęp nośnych 242 kHz = 15,5 x częstotliwość linii
  TEXT   pilot: 54,6875 kHz = 3,5 x częstotliwość linii
  TEXT   117,5 Hz - stereo, 274,1 Hz - dwa języki
  TEXT   odbiornik mono gra zawsze z nośnej 1 - zgodność
  TEXT
  TEXT Dźwięk stereo w telewizji wymaga stereofonicznego nagrania
  TEXT i nadajnika z drugim modulatorem FM; widz potrzebuje odbiornika
  TEXT z dwoma torami fonii i dwóch głośników oddalonych od siebie.
  END_OF_PAGE
