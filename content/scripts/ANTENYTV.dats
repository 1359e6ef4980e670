# ANTENY TV: receiving aerials and feeders, in four sections: the wave and the
# dipole; the directional aerial; the feeder, matching, the masthead amplifier and
# the distribution network; aligning the aerial and its faults.
# style: strict

section 1
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Antena odbiorcza~ - po co i jak duża
  TEXT
  TEXT Nadajnik wysyła falę elektromagnetyczną. Jej pole elektryczne indukuje
  TEXT w przewodzie napięcie w.cz. - antena zamienia falę na sygnał dla głowicy.
  TEXT Najlepiej odbiera antena dopasowana do ~długości fali~: fala biegnie
  TEXT z prędkością 300 000 km/s, więc długość fali w metrach to 300 / f (MHz).
  TEXT
  TEXT     kanał R1, wizja 49,75 MHz:   300 / 49,75  ≈ 6,03 m
  TEXT     kanał R8, wizja 191,25 MHz:  300 / 191,25 ≈ 1,57 m
  TEXT     kanał 30, wizja 543,25 MHz:  300 / 543,25 ≈ 0,55 m
  TEXT
  TEXT Dlatego antena na I zakres ma kilka metrów, a antena UHF mieści się
  TEXT w ręku. Ta sama fala przebiega 300 m w ciągu 1 µs - przyda się to przy
  TEXT duchach (strona 15).
  # one wavelength of the R8 wave (1,57 m = 300 points, nie w skali w pionie)
  LINE 150, 340, 470, 340
  SET_COLOURS 1, 0
  CALC_A 0
  CALC_B 340
  REPEAT 100
    CALC_A %A+1
    CALC_C 340-40*SIN(%A*3.14159/50)
    LINE 157+%A*3, %B, 160+%A*3, %C
    CALC_B %C
  END_REPEAT
  SET_COLOURS 0, 4
  LINE 160, 392, 160, 408
  LINE 460, 392, 460, 408
  LINE 160, 400, 460, 400
  MOVE_PEN 240, 408
  TEXT długość fali 1,57 m
  MOVE_PEN 24, 326
  TEXT pole E
  MOVE_PEN 480, 334
  TEXT kierunek
  TEXT biegu fali
  END_OF_PAGE

page 2
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Dipol~ półfalowy - antena podstawowa
  MOVE_PEN 40, 40
  PICTURE ANTDIP.CGV
  # the current along the dipole: a half sine, largest at the terminals
  SET_COLOURS 4, 0
  CALC_A 0
  REPEAT 56
    LINE 40+%A*10, 140-44*SIN(%A*3.14159/56), 50+%A*10, 140-44*SIN((%A+1)*3.14159/56)
    CALC_A %A+1
  END_REPEAT
  SET_COLOURS 0, 4
  MOVE_PEN 330, 80
  TEXT prąd
  MOVE_PEN 80, 150
  PLAIN_TEXT ramię: ok. ćwierć fali
  MOVE_PEN 380, 150
  PLAIN_TEXT ramię: ok. ćwierć fali
  MOVE_PEN 188, 176
  PLAIN_TEXT długość dipola: 0,48 długości fali
  MOVE_PEN 336, 124
  PLAIN_TEXT zaciski do kabla
  MOVE_PEN 24, 218
  TEXT Dwa pręty po ćwierć fali to ~dipol~. Fala wzbudza w nich prąd, który
  TEXT jest największy przy zaciskach, a na końcach prętów spada do zera: dipol
  TEXT jest w ~rezonansie~ jak obwód LC. Rezonuje dipol nieco krótszy niż pół
  TEXT fali: ok. 0,48 długości fali. Rezystancja na zaciskach: ok. 73 Ω.
  TEXT
  TEXT Przykład. Kanał R8: 0,48 · 1,57 m ≈ 0,75 m (ramiona po ok. 0,38 m).
  TEXT Kanał 30: 0,48 · 0,55 m ≈ 0,27 m (ramiona po ok. 0,13 m).
  TEXT Kanał R1: 0,48 · 6,03 m ≈ 2,9 m - stąd duże anteny I zakresu.
  TEXT Dłuższy dipol rezonuje przy niższej częstotliwości. Dipol odbiera
  TEXT najlepiej z kierunku prostopadłego do prętów, wcale - wzdłuż nich.
  TEXT Prawy przycisk na ramieniu lub zaciskach objaśnia je.
  END_OF_PAGE

page 3
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Dipol pętlowy~ - ok. 300 Ω i szersze pasmo
  MOVE_PEN 60, 40
  PICTURE ANTPETL.CGV
  MOVE_PEN 200, 48
  PLAIN_TEXT pręt górny (ciągły)
  MOVE_PEN 100, 98
  PLAIN_TEXT pręt dolny (przecięty)
  MOVE_PEN 340, 136
  PLAIN_TEXT zaciski: ok. 300 Ω
  MOVE_PEN 200, 164
  PLAIN_TEXT długość: ok. pół fali (nie w skali)
  MOVE_PEN 24, 186
  TEXT Zagięcie dipola w wąską pętlę daje ~dipol pętlowy~: dwa równoległe pręty
  TEXT o długości ok. pół fali, połączone na końcach. Prąd płynie w obu prętach
  TEXT w tę samą stronę, więc przy tej samej mocy prąd na zaciskach jest dwa
  TEXT razy mniejszy niż w zwykłym dipolu, a napięcie dwa razy większe.
  TEXT Rezystancja rośnie z kwadratem tego stosunku: 2² = 4 razy.
  TEXT
  TEXT Przykład: 4 · 73 Ω = 292 Ω, w praktyce mówi się: ok. 300 Ω.
  TEXT
  TEXT Dipol pętlowy ma szersze pasmo niż zwykły: jedna antena obejmuje kilka
  TEXT sąsiednich kanałów. Jest też sztywniejszy - można go przykręcić do
  TEXT wysięgnika środkiem górnego pręta, gdzie napięcie w.cz. jest zerowe.
  TEXT Dlatego jest elementem zasilanym prawie każdej anteny Yagi. Jego
  TEXT zaciski są symetryczne: przed kablem 75 Ω trzeba ~symetryzatora~.
  END_OF_PAGE

page 4
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Polaryzacja~ - poziomo czy pionowo
  TEXT
  TEXT Pole elektryczne fali ma określony kierunek: to ~polaryzacja~ fali.
  TEXT Nadajnik o polaryzacji poziomej ma anteny nadawcze ustawione poziomo,
  TEXT o pionowej - pionowo. W Polsce spotyka się obie: polaryzację podaje
  TEXT się dla każdego nadajnika i każdego kanału osobno.
  TEXT
  TEXT Antena odbiorcza musi mieć polaryzację nadajnika: jej pręty mają leżeć
  TEXT równolegle do pola E. Antenę Yagi na nadajnik o polaryzacji pionowej
  TEXT obraca się o 90° wokół wysięgnika - elementy stają pionowo.
  TEXT Przy polaryzacji skrzyżowanej pole E jest prostopadłe do prętów
  TEXT i prawie nie indukuje w nich prądu: obraz słabnie i pojawia się śnieg.
  # two dipoles: horizontal (left) and vertical (right), with the field E
  LINE 80, 300, 240, 300
  CIRCLE 160, 300, 3
  SET_COLOURS 4, 0
  LINE 100, 250, 220, 250
  LINE 212, 245, 220, 250
  LINE 212, 255, 220, 250
  SET_COLOURS 0, 4
  LINE 440, 230, 440, 390
  CIRCLE 440, 310, 3
  SET_COLOURS 4, 0
  LINE 500, 250, 500, 370
  LINE 495, 262, 500, 250
  LINE 505, 262, 500, 250
  SET_COLOURS 0, 4
  MOVE_PEN 240, 236
  TEXT pole E
  MOVE_PEN 516, 300
  TEXT pole E
  MOVE_PEN 64, 330
  TEXT polaryzacja pozioma:
  TEXT pręty poziomo
  MOVE_PEN 330, 400
  TEXT polaryzacja pionowa: pręty pionowo
  END_OF_PAGE

section 5
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Antena Yagi~ - dipol, reflektor i direktory
  MOVE_PEN 40, 40
  PICTURE ANTYAGI.CGV
  SET_VARIABLE 2=3
  SET_VARIABLE 4=9
  MOVE_PEN 28, 32
  PLAIN_TEXT reflektor
  MOVE_PEN 176, 36
  PLAIN_TEXT dipol
  MOVE_PEN 272, 78
  PLAIN_TEXT direktory
  MOVE_PEN 84, 160
  PLAIN_TEXT wysięgnik
  MOVE_PEN 176, 262
  PLAIN_TEXT fider 75 Ω
  MOVE_PEN 560, 136
  PLAIN_TEXT nadajnik
  MOVE_PEN 24, 284
  TEXT Dipol zasilany stoi między elementami biernymi, do których nic nie jest
  TEXT podłączone. Za nim leży dłuższy ~reflektor~, przed nim krótsze ~direktory~.
  TEXT Fala indukuje w nich prądy, a te promieniują znów: od strony nadajnika
  TEXT ich pola dodają się na dipolu, od tyłu znoszą się. Więcej direktorów -
  TEXT większy zysk i węższa wiązka (praktycznie ok. 6-20 dBi), ale węższe
  TEXT pasmo i dłuższy ~wysięgnik~, który tylko niesie elementy.
  TEXT Prawy przycisk objaśnia element. Lewym przyciskiem na dipolu lub
  TEXT fiderze - strona o nim.
  END_OF_PAGE

page 6
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Zysk anteny~ i decybele
  TEXT
  TEXT ~Zysk anteny~ mówi, ile razy większą moc daje ona na dopasowanym
  TEXT obciążeniu niż antena odniesienia w tym samym miejscu. Podaje się go
  TEXT w decybelach: względem dipola półfalowego (dBd) albo względem anteny
  TEXT izotropowej, jednakowej we wszystkich kierunkach (dBi). Dipol ma
  TEXT 2,15 dBi, więc dBi = dBd + 2,15 dB.
  TEXT
  TEXT Decybele liczy się inaczej dla mocy i dla napięcia (na tym samym 75 Ω):
  TEXT     moc:      dB = 10 log (P2/P1)     napięcie:  dB = 20 log (U2/U1)
  TEXT     3 dB  ≈ 2 razy moc                6 dB  ≈ 2 razy napięcie
  TEXT     10 dB = 10 razy moc               10 dB ≈ 3,16 razy napięcie
  TEXT     20 dB = 100 razy moc              20 dB = 10 razy napięcie
  TEXT
  TEXT Przykład: Yagi o zysku 14 dBi ma względem dipola 14 - 2,15 ≈ 12 dBd.
  TEXT 20 log 4 ≈ 12, więc daje ok. 4 razy większe napięcie niż dipol,
  TEXT a moc ok. 16 razy większą.
  TEXT
  TEXT Antena bierna nie wytwarza energii: zysk bierze się z ~kierunkowości~ -
  TEXT zbiera falę z większej powierzchni z przodu, a z boków i z tyłu mniej.
  TEXT Kierunkowość opisują charakterystyka kierunkowa i stosunek przód-tył.
  END_OF_PAGE

page 7
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Charakterystyka kierunkowa~ i szerokość wiązki
  # axes and the half-power circle (0,707 of the maximum, 99 points)
  LINE 40, 200, 370, 200
  LINE 200, 50, 200, 350
  SET_COLOURS 8, 0
  CALC_A 0
  REPEAT 72
    LINE 200+99*COS(%A*3.14159/36), 200-99*SIN(%A*3.14159/36), 200+99*COS((%A+1)*3.14159/36), 200-99*SIN((%A+1)*3.14159/36)
    CALC_A %A+1
  END_REPEAT
  # the pattern of a Yagi: r = 0,25 + 0,75 ((1 + cos t)/2)^4, 140 points = 1
  SET_COLOURS 4, 0
  CALC_A 0
  CALC_B 340
  CALC_C 200
  REPEAT 72
    CALC_A %A+1
    CALC_D 0.25+0.75*SQR(SQR((1+COS(%A*3.14159/36))/2))
    LINE %B, %C, 200+140*%D*COS(%A*3.14159/36), 200-140*%D*SIN(%A*3.14159/36)
    CALC_B 200+140*%D*COS(%A*3.14159/36)
    CALC_C 200-140*%D*SIN(%A*3.14159/36)
  END_REPEAT
  # the half-power directions, ±40°
  SET_COLOURS 1, 0
  LINE 200, 200, 200+150*COS(40*3.14159/180), 200-150*SIN(40*3.14159/180)
  LINE 200, 200, 200+150*COS(40*3.14159/180), 200+150*SIN(40*3.14159/180)
  SET_COLOURS 0, 4
  CIRCLE 200, 200, 3
  MOVE_PEN 316, 92
  PLAIN_TEXT +40°
  MOVE_PEN 316, 302
  PLAIN_TEXT -40°
  MOVE_PEN 206, 208
  PLAIN_TEXT antena
  MOVE_PEN 48, 80
  PLAIN_TEXT koło 0,707
  MOVE_PEN 48, 90
  PLAIN_TEXT (pół mocy)
  MOVE_PEN 140, 186
  PLAIN_TEXT tył
  MOVE_PEN 346, 186
  PLAIN_TEXT przód
  MOVE_PEN 384, 40
  TEXT Charakterystyka kierunkowa
  TEXT to wykres napięcia, które
  TEXT daje antena, gdy fala
  TEXT przychodzi z danego kierunku;
  TEXT 1 - kierunek najlepszy.
  TEXT Program policzył ją dla
  TEXT typowej anteny Yagi. Szare
  TEXT koło to 0,707 (-3 dB), tj.
  TEXT połowa mocy. Z tyłu antena
  TEXT daje 0,25 napięcia z przodu.
  TEXT Nadajnik jest po prawej.
  MOVE_PEN 24, 358
  TEXT ~Szerokość wiązki~ - kąt między kierunkami, w których napięcie spada do
  TEXT 0,707 napięcia z przodu (moc do połowy). Przykład z wykresu: krzywa
  TEXT przecina szare koło przy +40° i -40°, więc wiązka ma ok. 80°. Węższa
  TEXT wiązka - mniej odbić z boków, ale dokładniejsze ustawianie anteny.
  END_OF_PAGE

page 8
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Stosunek przód-tył~
  TEXT
  TEXT ~Stosunek przód-tył~ to stosunek napięcia, które antena daje dla fali
  TEXT z przodu, do napięcia dla tej samej fali z tyłu, w decybelach:
  TEXT     stosunek przód-tył = 20 log (U przód / U tył).
  TEXT Przykład: antena z poprzedniej strony daje z tyłu 0,25 napięcia z przodu,
  TEXT czyli 4 razy mniej: 20 log 4 ≈ 12 dB.
  TEXT
  TEXT Do czego służy: gdy dwa nadajniki nadają na tym samym kanale z przeciwnych
  TEXT stron, antena tłumi ten z tyłu. Przykład: oba dają na miejscu to samo
  TEXT natężenie pola. Przy 12 dB napięcie od tylnego jest 4 razy mniejsze niż od
  TEXT przedniego - obraz jest jeszcze zakłócony. Dlatego antena na takie
  TEXT miejsce powinna mieć duży stosunek przód-tył (np. większy reflektor).
  TEXT
  TEXT Trzy pojęcia, trzy różne liczby:
  TEXT   zysk - ile więcej sygnału z przodu niż z dipola (dB),
  TEXT   szerokość wiązki - kąt do punktów połowy mocy (stopnie),
  TEXT   stosunek przód-tył - przód wobec tyłu tej samej anteny (dB).
  MOVE_PEN 400, 268
  SET_COLOURS 4, 0
  PICTURE ANTTPOL.CGV
  SET_COLOURS 0, 4
  MOVE_PEN 400, 356
  PLAIN_TEXT tył 0,25
  MOVE_PEN 560, 356
  PLAIN_TEXT przód 1
  MOVE_PEN 40, 300
  TEXT Obok: charakterystyka z poprzedniej
  TEXT strony; proste wskazują kierunki,
  TEXT w których moc spada do połowy (±40°).
  END_OF_PAGE

section 9
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Kabel koncentryczny~ 75 Ω
  # a cross-section: centre conductor, dielectric, braid, jacket (nie w skali)
  CIRCLE 130, 120, 64
  CIRCLE 130, 120, 56
  CIRCLE 130, 120, 50
  SET_COLOURS 6, 0
  FILLED_ELLIPSE 130, 120, 9, 9
  SET_COLOURS 0, 4
  LINE 139, 120, 250, 60
  LINE 170, 108, 250, 90
  LINE 182, 120, 250, 120
  LINE 190, 140, 250, 150
  MOVE_PEN 256, 54
  PLAIN_TEXT żyła środkowa (miedź)
  MOVE_PEN 256, 84
  PLAIN_TEXT dielektryk (polietylen)
  MOVE_PEN 256, 114
  PLAIN_TEXT oplot (ekran, masa)
  MOVE_PEN 256, 144
  PLAIN_TEXT powłoka (nie w skali)
  MOVE_PEN 24, 200
  TEXT Antenę łączy z odbiornikiem ~fider~. Instalacje w Polsce prowadzi się
  TEXT ~kablem koncentrycznym~ o impedancji falowej 75 Ω; na zewnątrz kablem
  TEXT w powłoce polietylenowej, odpornej na wodę. Kabel jest niesymetryczny
  TEXT (oplot przy masie) i ekranowany: oplot nie wpuszcza zakłóceń do żyły.
  TEXT Wejście antenowe odbiornika też ma 75 Ω, więc kabel jest dopasowany.
  TEXT
  TEXT ~Tłumienie~ kabla podaje się w dB na 100 m; rośnie z częstotliwością
  TEXT i z długością, a tłumienia kolejnych odcinków się dodaje.
  TEXT Przykład: kabel tłumi kanał 30 o 6 dB - do głowicy dochodzi połowa
  TEXT napięcia z anteny. Dwa razy dłuższy: 12 dB, ok. 1/4 napięcia. Ten sam
  TEXT kabel tłumi kanał R8 mniej niż kanał 30. Zawilgocony kabel lub zgnieciony
  TEXT dielektryk tłumi dużo bardziej i zmienia impedancję.
  END_OF_PAGE

page 10
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Symetryzator~: 300 Ω na 75 Ω
  MOVE_PEN 40, 30
  PICTURE ANTSYM.CGV
  MOVE_PEN 298, 82
  PLAIN_TEXT A
  MOVE_PEN 336, 82
  PLAIN_TEXT B
  MOVE_PEN 80, 53
  PLAIN_TEXT dipol pętlowy 300 Ω (symetryczny)
  MOVE_PEN 160, 186
  PLAIN_TEXT pętla:
  MOVE_PEN 160, 198
  PLAIN_TEXT pół fali
  MOVE_PEN 160, 210
  PLAIN_TEXT w kablu
  MOVE_PEN 164, 146
  PLAIN_TEXT oploty połączone
  MOVE_PEN 24, 336
  PLAIN_TEXT do odbiornika
  MOVE_PEN 24, 348
  PLAIN_TEXT 75 Ω
  MOVE_PEN 352, 110
  TEXT Dipol pętlowy jest symetryczny:
  TEXT napięcia na A i B względem masy
  TEXT są równe i przeciwne. Kabel
  TEXT 75 Ω jest niesymetryczny.
  TEXT ~Symetryzator~ łączy jedno
  TEXT z drugim. Tu: pętla z kabla
  TEXT o długości pół fali w kablu.
  TEXT Sygnał z B przebiega pętlę
  TEXT i na A ma fazę obróconą o 180°
  TEXT - dodaje się do sygnału z A.
  TEXT Między A i B napięcie jest
  TEXT 2 razy większe niż w kablu,
  TEXT a moc ta sama: 2² · 75 Ω =
  TEXT 300 Ω. Przykład: kanał 30 -
  TEXT pół fali w powietrzu 0,28 m,
  TEXT w kablu typowo około 2/3
  TEXT tego, ok. 0,18 m.
  MOVE_PEN 24, 366
  TEXT Ten sam stosunek 4:1 daje transformator na rdzeniu ferrytowym (dwa
  TEXT uzwojenia): szerokopasmowy, dlatego stosowany w antenach na kilka kanałów.
  TEXT Bez symetryzatora oplot kabla staje się częścią anteny.
  END_OF_PAGE

page 11
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Wzmacniacz masztowy~ i jego zasilacz (typowy układ)
  MOVE_PEN 0, 40
  PICTURE ANTWZM.CGV
  MOVE_PEN 24, 184
  PLAIN_TEXT wzmacniacz masztowy
  MOVE_PEN 84, 106
  PLAIN_TEXT C1
  MOVE_PEN 140, 132
  PLAIN_TEXT L1
  MOVE_PEN 200, 108
  PLAIN_TEXT kabel 75 Ω
  MOVE_PEN 300, 124
  PLAIN_TEXT PK1
  MOVE_PEN 380, 132
  PLAIN_TEXT L2
  MOVE_PEN 410, 100
  PLAIN_TEXT C2
  MOVE_PEN 390, 168
  PLAIN_TEXT źródło =
  MOVE_PEN 334, 214
  PLAIN_TEXT zasilacz wzmacniacza
  MOVE_PEN 500, 108
  PLAIN_TEXT PK2
  MOVE_PEN 550, 116
  PLAIN_TEXT odbiornik
  MOVE_PEN 24, 228
  TEXT Wzmacniacz stoi na maszcie, zasilacz przy odbiorniku; łączy je jeden kabel.
  TEXT Zasilacz podaje napięcie stałe do kabla przez ~dławik~ L2: dla prądu
  TEXT stałego dławik to zwarcie, dla w.cz. - duża reaktancja, więc sygnał
  TEXT nie ucieka do zasilacza. Kondensator C2 przepuszcza w.cz. do odbiornika,
  TEXT a napięcia stałego do jego wejścia nie puszcza.
  TEXT Na maszcie odwrotnie: dławik L1 odbiera napięcie stałe z kabla i zasila
  TEXT wzmacniacz, a C1 nie wpuszcza go do wyjścia tranzystora.
  TEXT Prąd stały płynie więc w górę, sygnał w.cz. - w dół, tym samym kablem.
  TEXT Pomiar: w PK1 woltomierz pokazuje napięcie zasilacza, w PK2 - zero.
  TEXT Zero w PK1: brak zasilania (zasilacz, zwarcie w kablu); napięcie w PK2:
  TEXT przebity C2 - wejście odbiornika jest w niebezpieczeństwie.
  END_OF_PAGE

page 12
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT Dlaczego wzmacniacz przy antenie, a nie przy odbiorniku
  TEXT
  TEXT Obraz jest czysty, gdy sygnał jest dużo większy od ~szumu~. Szum
  TEXT dodaje pierwszy stopień, który sygnał spotyka: tranzystor głowicy
  TEXT lub wzmacniacza. Tłumienie kabla przed tym stopniem osłabia sam sygnał,
  TEXT a szumu stopnia nie zmienia - stosunek sygnału do szumu maleje o tyle,
  TEXT ile tłumi kabel.
  TEXT
  TEXT Przykład: kabel 12 dB. Bez wzmacniacza do głowicy dochodzi 1/4 napięcia
  TEXT z anteny, a głowica dokłada swój szum: obraz ma śnieg. Wzmacniacz na
  TEXT maszcie wzmacnia sygnał, zanim kabel go osłabi; do głowicy dochodzi
  TEXT sygnał wzmocniony i już tłumiony, o szumach decyduje wzmacniacz.
  TEXT Ten sam wzmacniacz przy odbiorniku prawie nic by nie dał: kabel już
  TEXT zmniejszył stosunek sygnału do szumu, a wzmacniacz wzmocniłby oba.
  TEXT
  TEXT Za duże wzmocnienie przy silnym nadajniku przesterowuje wzmacniacz
  TEXT i głowicę: pojawiają się obrazy innych stacji w tle i przesuwające się
  TEXT pasy (~modulacja skrośna~). Wzmacniacz stosuje się tylko tam, gdzie
  TEXT sygnał jest słaby, a przy silnym nadajniku - raczej tłumik.
  END_OF_PAGE

page 13
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT Sieć rozdzielcza - jedna antena, wiele gniazd
  # the aerial, a splitter and two risers with taps and terminations
  RECTANGLE 40, 60, 110, 90
  LINE 110, 75, 180, 75
  RECTANGLE 180, 60, 250, 90
  LINE 250, 68, 300, 68
  LINE 300, 68, 300, 110
  LINE 250, 82, 270, 82
  LINE 270, 82, 270, 240
  LINE 300, 110, 560, 110
  RECTANGLE 330, 100, 350, 120
  RECTANGLE 420, 100, 440, 120
  RECTANGLE 510, 100, 530, 120
  LINE 340, 120, 340, 140
  LINE 430, 120, 430, 140
  LINE 520, 120, 520, 140
  RECTANGLE 330, 140, 350, 152
  RECTANGLE 420, 140, 440, 152
  RECTANGLE 510, 140, 530, 152
  RECTANGLE 560, 104, 576, 116
  MOVE_PEN 44, 68
  TEXT antena
  MOVE_PEN 44, 96
  PLAIN_TEXT (i wzmacniacz)
  MOVE_PEN 180, 96
  PLAIN_TEXT rozgałęźnik
  MOVE_PEN 330, 86
  PLAIN_TEXT odgałęźniki
  MOVE_PEN 330, 160
  PLAIN_TEXT gniazda abonenckie
  MOVE_PEN 540, 124
  PLAIN_TEXT 75 Ω
  MOVE_PEN 280, 230
  PLAIN_TEXT do drugiego pionu (nie w skali)
  MOVE_PEN 24, 256
  TEXT W domu wielorodzinnym jedna antena zasila wiele odbiorników.
  TEXT ~Rozgałęźnik~ dzieli sygnał po równo na kilka wyjść. Przykład: dwa wyjścia -
  TEXT każde dostaje połowę mocy, czyli o 3 dB mniej; cztery - o 6 dB mniej.
  TEXT ~Odgałęźnik~ w pionie oddaje do gniazda tylko małą część sygnału, a resztę
  TEXT przepuszcza dalej: gniazda blisko i daleko dostają podobny poziom.
  TEXT Koniec linii zamyka ~opornik zakończeniowy~ 75 Ω: kabel zakończony
  TEXT impedancją falową nie odbija fali. Otwarty koniec odbija ją z powrotem
  TEXT i na ekranach pojawiają się duchy tuż obok obrazu.
  TEXT Wszystko - kable, rozgałęźniki, gniazda - ma 75 Ω.
  END_OF_PAGE

section 14
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Miernik sygnału~ i ustawianie anteny
  TEXT
  TEXT Miernik sygnału to odbiornik pomiarowy: strojony na kanał, pokazuje
  TEXT poziom nośnej wizji (w dBµV), a lepsze mają też mały ekran.
  TEXT
  TEXT  1. Sprawdź kierunek nadajnika i jego polaryzację (tablica nadajników);
  TEXT     ustaw elementy anteny w tej polaryzacji.
  TEXT  2. Podłącz miernik do kabla przy antenie i dostrój go do kanału.
  TEXT     Przy wzmacniaczu masztowym mierz za nim, a wzmacniacz zasilaj
  TEXT     z miernika (jeśli ma takie wyjście) lub z jego zasilacza.
  TEXT  3. Obracaj antenę powoli w poziomie i znajdź największy poziom;
  TEXT     potem sprawdź pochylenie w pionie.
  TEXT  4. Obejrzyj obraz: jeśli są duchy, obróć antenę lekko w bok, aż znikną,
  TEXT     nawet kosztem nieco mniejszego poziomu: czysty obraz jest ważniejszy.
  TEXT  5. Dokręć uchwyty, uszczelnij złącze, przymocuj kabel do masztu.
  TEXT  6. Zmierz poziom w gnieździe przy odbiorniku, na każdym kanale:
  TEXT     różnica wobec pomiaru przy antenie to tłumienie kabla i sieci.
  TEXT  7. Uziem maszt.
  TEXT
  TEXT Przykład: przy antenie 6 dB więcej niż w gnieździe - kabel i gniazdo
  TEXT zabierają połowę napięcia; dużo większa różnica wskazuje na uszkodzenie.
  END_OF_PAGE

page 15
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Duchy~ - obraz powtórzony w prawo
  # a screen with a dark bar and its weaker ghost 1/26 of the width to the right
  RECTANGLE 360, 40, 620, 150
  FILLED_BAR 440, 50, 446, 140
  SET_COLOURS 8, 0
  FILLED_BAR 450, 50, 456, 140
  SET_COLOURS 0, 4
  MOVE_PEN 396, 156
  PLAIN_TEXT obraz
  MOVE_PEN 460, 156
  PLAIN_TEXT duch: 2 µs później
  # the video signal of one line of that picture: 52 µs = 260 points, 1 µs = 5 points
  SET_COLOURS 1, 0
  LINE 360, 186, 440, 186
  LINE 440, 186, 440, 226
  LINE 440, 226, 446, 226
  LINE 446, 226, 446, 186
  LINE 446, 186, 450, 186
  LINE 450, 186, 450, 199
  LINE 450, 199, 456, 199
  LINE 456, 199, 456, 186
  LINE 456, 186, 620, 186
  SET_COLOURS 0, 4
  MOVE_PEN 318, 182
  PLAIN_TEXT biel
  MOVE_PEN 310, 222
  PLAIN_TEXT czerń
  MOVE_PEN 464, 204
  PLAIN_TEXT duch
  MOVE_PEN 360, 238
  PLAIN_TEXT oscylogram linii: 1 µs = 5 punktów
  MOVE_PEN 360, 250
  PLAIN_TEXT (przesunięcie: 1/26 szerokości)
  MOVE_PEN 24, 40
  TEXT Fala odbita od budynku
  TEXT lub góry przychodzi
  TEXT później niż fala wprost,
  TEXT bo jej droga jest dłuższa.
  TEXT Odbiornik pokazuje obie:
  TEXT obok obrazu widać słabszą
  TEXT jego kopię, w prawo - bo
  TEXT linia biegnie w prawo.
  TEXT
  TEXT Linia widoczna trwa 52 µs.
  TEXT 1 µs opóźnienia to ok. 300 m
  TEXT dłuższej drogi i przesunięcie
  TEXT o ok. 1/52 szerokości ekranu.
  MOVE_PEN 24, 276
  TEXT Przykład: duch jest przesunięty o 1/26 szerokości ekranu. To 2/52, czyli
  TEXT 2 µs opóźnienia, a droga odbitej fali jest dłuższa o ok. 2 · 300 = 600 m.
  TEXT
  TEXT Odbicie z tyłu lub z boku usuwa antena o większym stosunku przód-tył
  TEXT i węższej wiązce, albo lekki obrót anteny. Duch bardzo blisko obrazu
  TEXT (ułamek µs) to zwykle odbicie w samym kablu: niedopasowanie, otwarty
  TEXT koniec linii bez opornika zakończeniowego, zgnieciony kabel.
  END_OF_PAGE

page 16
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT Tabela usterek: objaw - gdzie szukać - co zmierzyć
  TEXT (objaw niebieski; w wierszu wciętym: gdzie szukać -> co sprawdzić)
  SET_COLOURS 1, 4
  TEXT ~Śnieg~ na wszystkich kanałach
  SET_COLOURS 0, 4
  TEXT     antena, kabel, złącze -> ciągłość kabla, poziom w gnieździe
  SET_COLOURS 1, 4
  TEXT Śnieg, przy wzmacniaczu masztowym
  SET_COLOURS 0, 4
  TEXT     zasilacz, L2, kabel -> napięcie stałe w PK1, potem przy wzmacniaczu
  SET_COLOURS 1, 4
  TEXT Śnieg na jednym kanale, inne dobre
  SET_COLOURS 0, 4
  TEXT     kierunek, polaryzacja, pasmo anteny -> poziom kanału miernikiem
  SET_COLOURS 1, 4
  TEXT Duch daleko w prawo
  SET_COLOURS 0, 4
  TEXT     odbicie od budynku lub góry -> obrót anteny, stosunek przód-tył
  SET_COLOURS 1, 4
  TEXT Duch tuż przy obrazie, na wszystkich kanałach
  SET_COLOURS 0, 4
  TEXT     kabel, sieć -> oporniki zakończeniowe, złącza, zgnieciony kabel
  SET_COLOURS 1, 4
  TEXT Obraz innej stacji w tle, pasy
  SET_COLOURS 0, 4
  TEXT     przesterowanie -> poziom w gnieździe, wyłączyć wzmacniacz, tłumik
  SET_COLOURS 1, 4
  TEXT Kreski i plamki przy iskrzeniu urządzeń
  SET_COLOURS 0, 4
  TEXT     nieekranowana linia, przerwany oplot -> oplot i złącza kabla
  SET_COLOURS 1, 4
  TEXT Obraz zanika przy wietrze lub deszczu
  SET_COLOURS 0, 4
  TEXT     luźne złącze, woda w kablu, kołysząca się antena -> złącza, mocowanie
  SET_COLOURS 1, 4
  TEXT Słaby obraz lub brak, w PK2 napięcie stałe
  SET_COLOURS 0, 4
  TEXT     przebity C2 zasilacza -> wymienić C2, sprawdzić wejście odbiornika
  END_OF_PAGE

page 17
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 10
  TEXT ~Zapamiętaj~
  TEXT
  TEXT - Długość fali (m) = 300 / f (MHz): R8 - 1,57 m, kanał 30 - 0,55 m.
  TEXT - Dipol półfalowy: ok. 0,48 długości fali (R8 ok. 0,75 m), ok. 73 Ω,
  TEXT   2,15 dBi; prąd największy przy zaciskach.
  TEXT - Dipol pętlowy: ok. 300 Ω (4 · 73), szersze pasmo, symetryczny.
  TEXT - Polaryzacja anteny taka jak nadajnika: pręty równolegle do pola E.
  TEXT - Yagi: reflektor (dłuższy, z tyłu), dipol, direktory (krótsze, z przodu).
  TEXT - Zysk w dBd lub dBi; 10 dB to 10 razy moc, ale 3,16 razy napięcie.
  TEXT - Szerokość wiązki: kąt do punktów połowy mocy; stosunek przód-tył:
  TEXT   napięcie z przodu wobec napięcia z tyłu (np. 4 razy - 12 dB).
  TEXT - Kabel koncentryczny 75 Ω; tłumienie rośnie z częstotliwością.
  TEXT - Symetryzator 4:1: 300 Ω symetryczne na 75 Ω niesymetryczne.
  TEXT - Wzmacniacz masztowy przy antenie, tylko przy słabym sygnale; zasilanie
  TEXT   kablem: dławik podaje napięcie stałe, kondensator chroni odbiornik.
  TEXT - Rozgałęźnik dzieli po równo (2 wyjścia: -3 dB), odgałęźnik oddaje
  TEXT   mało; koniec linii - opornik 75 Ω.
  TEXT - Duch: 1 µs ≈ 300 m ≈ 1/52 szerokości ekranu. Śnieg: za słaby sygnał.
  END_OF_PAGE
