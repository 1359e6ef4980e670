# CHROMINANCJA: the colour-difference signals, the subcarrier, the burst, the killer.

section 1
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 16
  TEXT ~Sygnały różnicowe~
  TEXT
  TEXT Sygnał Y przenosi jasność. Do pełnego obrazu trzeba jeszcze dwóch
  TEXT informacji o barwie. Nadajnik przesyła ~sygnały różnicowe~:
  TEXT            R-Y  oraz  B-Y
  TEXT Dlaczego różnice, a nie same R i B?
  TEXT   - dla bieli, szarości i czerni (R = G = B = Y) obie różnice są równe
  TEXT     zeru: obraz czarno-biały nie niesie żadnej chrominancji, a stary
  TEXT     odbiornik nie widzi zakłóceń od koloru,
  TEXT   - cała jasność jest w Y, więc szum w torze koloru zmienia barwę,
  TEXT     a nie jasność; oko jest na to mniej wrażliwe.
  TEXT
  TEXT Oko słabo rozróżnia barwy drobnych szczegółów. Wystarczy więc, że
  TEXT sygnały różnicowe mają pasmo około 1,3 MHz, choć Y ma 5 MHz. Drobne
  TEXT szczegóły są w obrazie kolorowym czarno-białe i nikt tego nie widzi.
  TEXT
  TEXT W systemie PAL sygnały różnicowe są zmniejszone, aby suma z Y nie
  TEXT przekroczyła zakresu modulacji nadajnika:
  TEXT            ~U = 0,493 (B-Y)~,     ~V = 0,877 (R-Y)~
  END_OF_PAGE

page 2
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 16
  TEXT ~Modulacja kwadraturowa~
  TEXT
  TEXT Oba sygnały niesie jedna ~podnośna~. U moduluje podnośną sin, V podnośną
  TEXT przesuniętą o 90 stopni (cos); sama podnośna jest wytłumiona, zostają
  TEXT tylko wstęgi boczne. Suma dwóch przebiegów to jeden sinus o amplitudzie
  TEXT SQRT(U*U+V*V) i fazie zależnej od stosunku V do U.
  CALC_A 0
  REPEAT 140
    CALC_B 150-SIN(%A/5)*25
    CALC_C 150-SIN((%A+1)/5)*25
    LINE 40+%A*4, %B, 44+%A*4, %C
    CALC_B 230-COS(%A/5)*40
    CALC_C 230-COS((%A+1)/5)*40
    LINE 40+%A*4, %B, 44+%A*4, %C
    CALC_A %A+1
  END_REPEAT
  WAIT 400
  SET_COLOURS 4, 4
  CALC_A 0
  REPEAT 140
    CALC_B 300-SIN(%A/5)*25-COS(%A/5)*40
    CALC_C 300-SIN((%A+1)/5)*25-COS((%A+1)/5)*40
    LINE 40+%A*4, %B, 44+%A*4, %C
    CALC_A %A+1
  END_REPEAT
  SET_COLOURS 0, 4
  MOVE_PEN 24, 365
  TEXT U sin (góra), V cos (środek) i ich suma - sygnał chrominancji (dół).
  TEXT Amplituda sumy to ~nasycenie~, faza - odcień barwy. Odbiornik
  TEXT rozdziela U i V demodulatorami synchronicznymi.
  END_OF_PAGE

section 3
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 16
  TEXT ~Wykres wektorowy~
  TEXT Prawy przycisk na barwie lub burście - opis.
  MOVE_PEN 0, 0
  PICTURE CHWEKT.CGV
  MOVE_PEN 476, 193
  TEXT U (B-Y)
  MOVE_PEN 330, 54
  TEXT V (R-Y)
  MOVE_PEN 24, 350
  TEXT Każda barwa to wektor: długość mówi o nasyceniu, kąt o odcieniu.
  TEXT Barwy dopełniające (czerwony i błękitny, zielony i purpurowy,
  TEXT niebieski i żółty) leżą naprzeciw siebie. Krótkie wektory pod kątem
  TEXT 135 i 225 stopni to ~burst~ kolejnych linii w systemie PAL.
  END_OF_PAGE

page 4
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 16
  TEXT ~Podnośna koloru~
  TEXT
  TEXT Częstotliwość ~podnośnej~ PAL wynosi dokładnie 4,43361875 MHz.
  TEXT Dobrano ją tak, aby wstęgi chrominancji wpadały między prążki widma
  TEXT luminancji (przeplot częstotliwości), a siatka od podnośnej na ekranie
  TEXT była drobna i ruchoma, więc mało widoczna:
  TEXT            fp = (1135/4 + 1/625) * 15625 Hz
  TEXT
  TEXT Podnośna leży wysoko w paśmie wizji, bo tam luminancja ma małą energię,
  TEXT ale wciąż poniżej nośnej fonii (5,5 lub 6,5 MHz od nośnej wizji).
  TEXT
  TEXT Demodulator synchroniczny potrzebuje podnośnej odtworzonej w odbiorniku
  TEXT z dokładnością do kilku stopni fazy. Daje ją ~generator kwarcowy~,
  TEXT synchronizowany w pętli fazowej przez burst. Kwarc na 4,433619 MHz
  TEXT pozwala generatorowi trzymać fazę przez całą linię; pętla dostraja go
  TEXT w zakresie kilkuset herców.
  TEXT
  TEXT Inne wartości: NTSC 3,579545 MHz, SECAM dwie podnośne 4,25 MHz
  TEXT i 4,40625 MHz.
  END_OF_PAGE

section 5
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 16
  TEXT ~Burst - sygnał synchronizacji koloru~
  TEXT
  TEXT Na tylnym progu impulsu wygaszania linii nadajnik wysyła ~burst~:
  TEXT około 10 okresów podnośnej o amplitudzie impulsu synchronizacji
  TEXT (0,3 V). Z niego odbiornik bierze częstotliwość i fazę podnośnej,
  TEXT a w PAL także znak linii. Jedna linia z burstem:
  LINE 40, 200, 120, 200
  LINE 120, 200, 120, 260
  LINE 120, 260, 170, 260
  LINE 170, 260, 170, 200
  CALC_A 0
  CALC_B 200
  REPEAT 60
    CALC_A %A+1
    CALC_C 200-SIN(%A*1.047)*30
    LINE 177+%A, %B, 178+%A, %C
    CALC_B %C
  END_REPEAT
  LINE 240, 200, 260, 200
  LINE 260, 200, 260, 120
  LINE 260, 120, 560, 120
  LINE 560, 120, 560, 200
  LINE 560, 200, 600, 200
  MOVE_PEN 112, 270
  TEXT synchr.
  MOVE_PEN 180, 150
  TEXT burst
  MOVE_PEN 340, 130
  TEXT treść linii
  MOVE_PEN 24, 300
  TEXT Burst zaczyna się około 5,6 mikrosekundy po przednim zboczu impulsu
  TEXT synchronizacji i trwa 2,25 mikrosekundy. W odbiorniku ~separator~
  TEXT ~burstu~, otwierany impulsem z układu odchylania linii, wycina go
  TEXT z sygnału chrominancji. Źle ustawiony impuls kluczujący gubi burst
  TEXT i kolor znika albo "pływa".
  END_OF_PAGE

page 6
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 16
  TEXT ~Tor chrominancji~
  TEXT Prawy przycisk na bloku - opis; lewy na wyłączniku - strona o nim.
  MOVE_PEN 0, 0
  PICTURE CHBLOK.CGV
  SET_VARIABLE 7=7
  SET_VARIABLE 2=7
  MOVE_PEN 45, 111
  TEXT FILTR
  MOVE_PEN 151, 111
  TEXT WZM. C
  MOVE_PEN 313, 81
  TEXT DEMOD U
  MOVE_PEN 313, 141
  TEXT DEMOD V
  MOVE_PEN 478, 73
  TEXT B-Y
  MOVE_PEN 478, 133
  TEXT R-Y
  MOVE_PEN 143, 231
  TEXT SEP. B.
  MOVE_PEN 317, 231
  TEXT GEN. FP
  MOVE_PEN 143, 301
  TEXT WYŁ. K.
  MOVE_PEN 24, 345
  TEXT Generator porównuje fazę swojej podnośnej z burstem i dostraja się;
  TEXT dwa demodulatory synchroniczne mnożą chrominancję przez podnośną
  TEXT w dwóch fazach i dają sygnały różnicowe. W PAL przed demodulatorami
  TEXT jest jeszcze linia opóźniająca 64 mikrosekundy (temat SYSTEMY SECAM I PAL).
  END_OF_PAGE

section 7
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 16
  TEXT ~ARK, nasycenie i wyłącznik koloru~
  TEXT
  TEXT ~ARK~ (automatyczna regulacja wzmocnienia chrominancji) mierzy amplitudę
  TEXT burstu i tak ustawia wzmacniacz chrominancji, aby była stała. Burst
  TEXT jest nadawany zawsze z tą samą amplitudą, więc jego osłabienie mówi,
  TEXT że kanał (antena, p.cz.) stłumił podnośną. Dzięki ARK nasycenie nie
  TEXT zależy od stacji ani od strojenia.
  TEXT
  TEXT Regulator ~nasycenia~ zmienia wzmocnienie chrominancji ręcznie: od
  TEXT obrazu czarno-białego do barw przesyconych.
  TEXT
  TEXT ~Wyłącznik koloru~ zatyka wzmacniacz chrominancji, gdy burstu nie ma
  TEXT lub jest za słaby albo gdy generator nie jest zsynchronizowany. Bez
  TEXT niego audycja czarno-biała i słaby sygnał dałyby na ekranie kolorowy
  TEXT szum (tzw. "konfetti"), a brak synchronizacji - pasy barwne przesuwające
  TEXT się po obrazie. Próg wyłącznika ustawia się tak, aby kolor znikał
  TEXT dopiero wtedy, gdy obraz staje się zbyt zaszumiony.
  END_OF_PAGE

page 8
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 16
  TEXT ~Uszkodzenia toru chrominancji~
  TEXT
  TEXT  - brak koloru przy dobrym obrazie czarno-białym: brak burstu
  TEXT    (separator), generator nie drga (kwarc), wyłącznik koloru
  TEXT    zatyka tor lub uszkodzony wzmacniacz chrominancji,
  TEXT  - barwne, poziome lub ukośne pasy przesuwające się po obrazie:
  TEXT    generator podnośnej nie jest zsynchronizowany (odstrojony kwarc
  TEXT    lub obwód pętli fazowej),
  TEXT  - barwy zamienione (np. twarze zielone): zła faza podnośnej
  TEXT    odniesienia lub zamienione sygnały różnicowe,
  TEXT  - brak jednej różnicy (np. brak R-Y): obraz w odcieniach żółci
  TEXT    i błękitu, czerwone pola szare,
  TEXT  - nasycenie zmienia się od stacji do stacji: uszkodzona ARK,
  TEXT  - kolorowy szum na audycji czarno-białej: wyłącznik koloru nie
  TEXT    działa lub ma zły próg.
  TEXT
  TEXT Sprawdzanie: oscyloskopem szukamy burstu za separatorem i podnośnej
  TEXT na wyjściu generatora; sygnał pasów barwnych z generatora serwisowego
  TEXT pokazuje, która barwa jest zła.
  END_OF_PAGE
