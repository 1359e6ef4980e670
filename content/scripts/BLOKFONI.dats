# BLOK FONII: the intercarrier sound channel, in three sections.

section 1
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Blok fonii~ - tor dźwięku odbiornika
  TEXT
  TEXT Dźwięk telewizji jest nadawany na osobnej nośnej, 6,5 MHz nad nośną
  TEXT wizji, z ~modulacją częstotliwości~ (FM): dewiacja do +-50 kHz,
  TEXT pasmo akustyczne 30 Hz - 15 kHz, preemfaza 50 µs.
  TEXT
  TEXT W głowicy i p.cz. obie nośne idą razem. W detektorze wizji mieszają się
  TEXT i dają ich różnicę: ~fonię różnicową~ 38 - 31,5 = 6,5 MHz. Ten sposób
  TEXT odbioru to ~system różnicowy~ (międzynośny).
  TEXT
  TEXT Zaleta: różnica częstotliwości jest ustalona w nadajniku, więc odpływ
  TEXT heterodyny nie rozstraja dźwięku. Wada: do fonii przenikają zakłócenia
  TEXT z wizji, np. ~brum~ 50 Hz w rytm impulsów pola.
  # two carriers and their difference
  LINE 60, 400, 600, 400
  SET_COLOURS 4, 0
  LINE 180, 400, 180, 260
  LINE 440, 400, 440, 370
  SET_COLOURS 1, 0
  LINE 180, 290, 440, 290
  LINE 430, 284, 440, 290
  LINE 430, 296, 440, 290
  SET_COLOURS 0, 4
  MOVE_PEN 120, 244
  TEXT wizja 38 MHz
  MOVE_PEN 400, 350
  TEXT fonia 31,5 MHz
  MOVE_PEN 250, 270
  TEXT różnica 6,5 MHz
  MOVE_PEN 24, 408
  PLAIN_TEXT Na osi p.cz. fonia leży niżej, bo widmo jest odwrócone.
  END_OF_PAGE

page 2
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Schemat toru fonii~
  TEXT Sygnał 6,5 MHz przechodzi filtr, wzmacniacz ograniczający i detektor FM;
  TEXT po deemfazie wzmacniacz m.cz. zasila głośnik. Wskaż bloki myszą.
  MOVE_PEN 0, 0
  PICTURE FONSCHEM.CGV
  MOVE_PEN 34, 156
  TEXT Filtr
  TEXT 6,5 MHz
  MOVE_PEN 139, 156
  TEXT Ogranicz-
  TEXT nik
  MOVE_PEN 244, 156
  TEXT Detektor
  TEXT FM
  MOVE_PEN 349, 163
  TEXT Deemfaza
  MOVE_PEN 454, 156
  TEXT Wzm.
  TEXT m.cz.
  MOVE_PEN 420, 256
  TEXT głośność
  MOVE_PEN 24, 290
  TEXT Cały tor mieści się zwykle w jednym układzie scalonym, z filtrem
  TEXT ceramicznym na wejściu i obwodem fazującym detektora. Głośność
  TEXT reguluje się często napięciem stałym, z potencjometru lub z pilota.
  SET_VARIABLE 2=3
  SET_VARIABLE 3=4
  SET_VARIABLE 4=4
  SET_VARIABLE 5=6
  SET_VARIABLE 6=6
  END_OF_PAGE

page 3
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Wzmacniacz ograniczający~
  TEXT Informację niesie częstotliwość, nie amplituda. Amplituda nośnej 6,5 MHz
  TEXT zmienia się jednak w rytm obrazu i zakłóceń. Kilka stopni różnicowych
  TEXT wzmacnia sygnał tak mocno, że zostaje ~obcięty~ z obu stron: na wyjściu
  TEXT jest prostokąt o stałej amplitudzie i tej samej częstotliwości.
  LINE 40, 200, 600, 200
  SET_COLOURS 1, 0
  CALC_A 0
  CALC_B 200
  REPEAT 140
    CALC_A %A+1
    CALC_C 200-(30+20*SIN(%A/23))*SIN(%A*0.7)
    LINE 36+%A*4, %B, 40+%A*4, %C
    CALC_B %C
  END_REPEAT
  SET_COLOURS 4, 0
  LINE 40, 330, 600, 330
  CALC_A 0
  CALC_B 330
  REPEAT 140
    CALC_A %A+1
    CALC_C 330-25*SIN(%A*0.7)/ABS(SIN(%A*0.7)+0.0001)
    LINE 36+%A*4, %B, 40+%A*4, %C
    CALC_B %C
  END_REPEAT
  SET_COLOURS 0, 4
  MOVE_PEN 40, 112
  TEXT wejście: amplituda "pływa"
  MOVE_PEN 40, 364
  TEXT wyjście: stała amplituda, ta sama częstotliwość
  END_OF_PAGE

section 4
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Detektor FM~
  TEXT Detektor zamienia odchyłkę częstotliwości na napięcie. W układach
  TEXT scalonych pracuje ~detektor koincydencyjny~ (kwadraturowy): sygnał
  TEXT mnoży się przez ten sam sygnał przesunięty w fazie o 90 stopni przez
  TEXT ~obwód fazujący~ 6,5 MHz. Przesunięcie zależy od częstotliwości, więc
  TEXT średnie napięcie iloczynu odtwarza sygnał akustyczny. Starsze
  TEXT odbiorniki miały ~detektor stosunkowy~ z dwiema diodami.
  TEXT Charakterystyka detektora ma kształt litery S; jej środek musi wypadać
  TEXT dokładnie na 6,5 MHz, a część prosta obejmować +-50 kHz dewiacji.
  TEXT Wskaż części krzywej prawym przyciskiem.
  SET_COLOURS 4, 0
  MOVE_PEN 0, 0
  PICTURE FONSKRZ.CGV
  SET_COLOURS 1, 0
  LINE 290, 190, 290, 410
  LINE 350, 190, 350, 410
  SET_COLOURS 0, 4
  MOVE_PEN 328, 304
  TEXT 6,5 MHz
  MOVE_PEN 360, 394
  TEXT +-50 kHz
  MOVE_PEN 528, 290
  TEXT f
  MOVE_PEN 330, 180
  TEXT U m.cz.
  END_OF_PAGE

page 5
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Preemfaza i deemfaza~
  TEXT Szum detektora FM rośnie z częstotliwością. Dlatego nadajnik podbija
  TEXT wysokie tony (~preemfaza~), a odbiornik tłumi je tak samo (~deemfaza~):
  TEXT obwód RC o stałej czasowej 50 µs, np. 10 kiloomów i 5 nF. Dźwięk
  TEXT wraca do równowagi, a szum wysokich tonów maleje.
  # the de-emphasis response 1/sqrt(1+(f/3.18 kHz)^2), f 0..15 kHz
  LINE 80, 380, 600, 380
  LINE 80, 380, 80, 120
  SET_COLOURS 4, 0
  CALC_A 0
  CALC_B 140
  REPEAT 52
    CALC_A %A+1
    CALC_C 380-240/SQRT(1+SQR(%A*0.2885/3.18))
    LINE 80+(%A-1)*10, %B, 80+%A*10, %C
    CALC_B %C
  END_REPEAT
  SET_COLOURS 0, 4
  LINE 190, 380, 190, 370
  MOVE_PEN 150, 386
  TEXT 3,2 kHz
  MOVE_PEN 520, 386
  TEXT 15 kHz
  MOVE_PEN 90, 110
  TEXT K
  MOVE_PEN 240, 200
  TEXT przy 3,2 kHz tłumienie 3 dB,
  TEXT przy 15 kHz ok. 14 dB
  END_OF_PAGE

section 6
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Wzmacniacz m.cz.~
  TEXT Wzmacniacz mocy m.cz. daje 2 - 4 W do głośnika 4 - 8 omów. Zwykle to
  TEXT ~układ przeciwsobny~ klasy AB (dwa tranzystory komplementarne) albo
  TEXT wzmacniacz scalony z ujemnym sprzężeniem zwrotnym.
  TEXT
  TEXT ~Regulacja głośności~ napięciem stałym: potencjometr (lub przetwornik
  TEXT pilota) zmienia tylko napięcie sterujące, a nie sygnał. Przewody do
  TEXT płyty czołowej nie zbierają wtedy brumu i zakłóceń z odchylania.
  TEXT
  TEXT Zasilanie wzmacniacza często pochodzi z uzwojenia transformatora linii:
  TEXT gdy nie pracuje odchylanie poziome, odbiornik milknie.
  TEXT
  TEXT Obciążenie: głośnik dynamiczny, owalny, przy boku kineskopu. Jego
  TEXT magnes bywa ekranowany, by nie zniekształcać obrazu.
  # push-pull: two transistors and the speaker, drawn from lines
  RECTANGLE 120, 260, 200, 300
  RECTANGLE 120, 340, 200, 380
  LINE 200, 280, 260, 280
  LINE 200, 360, 260, 360
  LINE 260, 280, 260, 360
  LINE 260, 320, 340, 320
  RECTANGLE 340, 310, 354, 330
  LINE 354, 310, 370, 296
  LINE 370, 296, 370, 344
  LINE 370, 344, 354, 330
  MOVE_PEN 128, 266
  TEXT NPN
  MOVE_PEN 128, 346
  TEXT PNP
  MOVE_PEN 380, 312
  TEXT głośnik 8 omów
  END_OF_PAGE

page 7
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Uszkodzenia toru fonii~
  TEXT
  TEXT  dobry obraz, brak dźwięku         wzmacniacz m.cz., głośnik,
  TEXT                                    zasilanie z transformatora
  TEXT  dźwięk cichy, zniekształcony,     rozstrojony obwód fazujący
  TEXT  z szumem                          detektora FM
  TEXT  ~brum~ (brzęczenie 50 Hz), rośnie     pułapka 31,5 MHz w p.cz.,
  TEXT  przy napisach i jasnym obrazie    zła charakterystyka p.cz.
  TEXT  trzaski przy regulacji            zużyty potencjometr
  TEXT  dźwięk charczy na głośno          uszkodzony tranzystor mocy
  SET_COLOURS 4, 0
  LINE 296, 36, 296, 150
  SET_COLOURS 0, 4
  END_OF_PAGE

page 8
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT Strojenie toru fonii: przy odbiorze stacji obraca się rdzeń obwodu
  TEXT fazującego detektora do najgłośniejszego, czystego dźwięku i
  TEXT najmniejszego brumu. Filtr ceramiczny i układ scalony nie wymagają
  TEXT strojenia.
  TEXT
  TEXT ~Podsumowanie~
  TEXT  1. Fonia: FM, dewiacja +-50 kHz, preemfaza 50 µs.
  TEXT  2. System różnicowy: fonia 6,5 MHz (B/G: 5,5 MHz) z detektora wizji.
  TEXT  3. Ogranicznik usuwa zmiany amplitudy przed detektorem FM.
  TEXT  4. Detektor koincydencyjny potrzebuje obwodu fazującego 6,5 MHz.
  TEXT  5. Deemfaza 50 µs tłumi wysokie tony i szum.
  TEXT  6. Wzmacniacz m.cz. 2 - 4 W, głośność regulowana napięciem stałym.
  END_OF_PAGE
