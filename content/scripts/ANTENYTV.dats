# ANTENY TV: receiving aerials - the dipole, the Yagi, gain and directivity, the
# feeder, 75 and 300 ohm, matching and the masthead amplifier.

section 1
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 14
  TEXT ~ANTENY TELEWIZYJNE~ - dipol półfalowy
  MOVE_PEN 40, 60
  PICTURE ANTDIP.CGV
  # the current along the dipole: a half sine, largest at the middle
  CALC_A 0
  REPEAT 56
    LINE 40+%A*10, 160-50*SIN(%A*3.14159/56), 50+%A*10, 160-50*SIN((%A+1)*3.14159/56)
    CALC_A %A+1
  END_REPEAT
  MOVE_PEN 300, 92
  TEXT prąd
  MOVE_PEN 140, 170
  TEXT lambda/4
  MOVE_PEN 420, 170
  TEXT lambda/4
  MOVE_PEN 24, 260
  TEXT Podstawą anteny jest ~dipol~: dwa pręty o łącznej długości około
  TEXT połowy fali (~lambda/2~). Dla kanału 8 (191 MHz) fala ma 1,57 m,
  TEXT dipol - ok. 0,75 m (pręty są nieco krótsze niż lambda/2, k = 0,95).
  TEXT Dipol jest w ~rezonansie~: prąd największy na środku, na końcach zero.
  TEXT Impedancja zacisków: ok. 75 omów. Dłuższy dipol rezonuje przy
  TEXT niższej częstotliwości - stąd długie anteny na niskie kanały
  TEXT i krótkie na UHF. Dipol odbiera najlepiej z kierunku prostopadłego
  TEXT do prętów; ~polaryzacja~ anteny musi być zgodna z nadajnikiem.
  END_OF_PAGE

section 2
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 14
  TEXT ~Antena Yagi~ - dipol z elementami biernymi
  MOVE_PEN 40, 70
  PICTURE ANTYAGI.CGV
  MOVE_PEN 540, 160
  TEXT nadajnik
  MOVE_PEN 24, 318
  TEXT Za dipolem stoi dłuższy ~reflektor~, przed nim krótsze ~direktory~.
  TEXT Są to elementy bierne: prądy indukowane w nich przez falę mają takie
  TEXT fazy, że pola sumują się od strony nadajnika i znoszą z tyłu.
  TEXT Więcej direktorów - większy zysk i węższa wiązka, ale antena
  TEXT staje się wąskopasmowa. Prawy przycisk: opisy elementów.
  END_OF_PAGE

section 3
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 14
  TEXT ~Charakterystyka kierunkowa~ i zysk
  # the polar pattern of a Yagi: r = cos^4 of half the angle, a front lobe
  CALC_A 0
  CALC_B 420
  CALC_C 180
  REPEAT 72
    CALC_D 0.1+0.9*SQR(SQR(COS((%A+1)*3.14159/72)))
    LINE %B, %C, 220+200*%D*COS((%A+1)*3.14159/36), 180-140*%D*SIN((%A+1)*3.14159/36)
    CALC_B 220+200*%D*COS((%A+1)*3.14159/36)
    CALC_C 180-140*%D*SIN((%A+1)*3.14159/36)
    CALC_A %A+1
  END_REPEAT
  LINE 20, 180, 460, 180
  CIRCLE 220, 180, 4
  MOVE_PEN 470, 174
  TEXT do nadajnika
  MOVE_PEN 24, 330
  TEXT ~Zysk~ anteny podaje się w dB względem dipola: Yagi z 10 elementami
  TEXT ma ok. 10 dB (sygnał 3 razy większy). ~Kierunkowość~ to stosunek
  TEXT odbioru z przodu do odbioru z tyłu (np. 20 dB) i szerokość wiązki.
  TEXT Antena kierunkowa tłumi odbicia z boków i z tyłu - usuwa duchy.
  END_OF_PAGE

section 4
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 14
  TEXT ~Fider~ - kabel od anteny do odbiornika
  # coaxial cable cross-section and a twin-lead ribbon
  CIRCLE 140, 140, 70
  CIRCLE 140, 140, 60
  CIRCLE 140, 140, 50
  CIRCLE 140, 140, 10
  FILLED_ELLIPSE 140, 140, 10, 10
  RECTANGLE 360, 120, 560, 160
  FILLED_ELLIPSE 390, 140, 8, 8
  FILLED_ELLIPSE 530, 140, 8, 8
  MOVE_PEN 80, 220
  TEXT kabel koncentryczny 75 omów
  MOVE_PEN 350, 180
  TEXT linia symetryczna 300 omów
  MOVE_PEN 24, 260
  TEXT ~Kabel koncentryczny~: żyła środkowa, dielektryk (polietylen), oplot
  TEXT i powłoka; impedancja falowa ~75 omów~. Jest niesymetryczny (oplot
  TEXT przy masie), ekranowany i mało czuły na zakłócenia.
  TEXT ~Linia symetryczna~ (taśma dwuprzewodowa) ma ~300 omów~ i małe
  TEXT tłumienie, ale nie jest ekranowana: zbiera zakłócenia i zmienia
  TEXT parametry przy deszczu i blisko metalu.
  TEXT ~Tłumienie~ kabla rośnie z częstotliwością: na UHF 20-30 dB na 100 m.
  END_OF_PAGE

page 5
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 14
  TEXT ~Dopasowanie~ - 300 omów, 75 omów i symetryzator
  # the half-wave loop balun: a coax loop of lambda/2 between the two dipole ends
  LINE 80, 100, 230, 100
  LINE 250, 100, 400, 100
  LINE 230, 100, 230, 150
  LINE 250, 100, 250, 150
  CALC_A 0
  REPEAT 36
    LINE 230-60*SIN(%A*3.14159/36), 150+40-40*COS(%A*3.14159/36), 230-60*SIN((%A+1)*3.14159/36), 150+40-40*COS((%A+1)*3.14159/36)
    CALC_A %A+1
  END_REPEAT
  LINE 230, 230, 230, 150
  LINE 250, 150, 250, 260
  MOVE_PEN 100, 240
  TEXT pętla lambda/2
  MOVE_PEN 260, 244
  TEXT do odbiornika 75 omów
  MOVE_PEN 24, 280
  TEXT Największa moc przechodzi, gdy impedancje się zgadzają. Dipol
  TEXT ~pętlowy~ ma 300 omów, symetryczne zaciski; kabel - 75 omów.
  TEXT ~Symetryzator~ (np. pętla z kabla o długości lambda/2 lub
  TEXT transformator na rdzeniu ferrytowym 4:1) przekształca 300 omów
  TEXT symetryczne w 75 omów niesymetryczne.
  TEXT Niedopasowanie powoduje ~fale odbite~ w kablu: słabszy sygnał,
  TEXT a przy długim kablu także powtórzone obrazy (duchy) tuż obok.
  END_OF_PAGE

section 6
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 14
  TEXT ~Wzmacniacz antenowy~
  RECTANGLE 60, 80, 160, 130
  LINE 110, 60, 110, 80
  LINE 90, 40, 110, 60
  LINE 130, 40, 110, 60
  LINE 160, 105, 460, 105
  RECTANGLE 460, 80, 560, 130
  RECTANGLE 250, 140, 360, 180
  LINE 300, 140, 300, 105
  MOVE_PEN 70, 98
  TEXT wzmacn.
  MOVE_PEN 470, 98
  TEXT zasilacz
  MOVE_PEN 256, 154
  TEXT odbiornik
  MOVE_PEN 190, 88
  TEXT kabel: sygnał i zasilanie 12 V
  MOVE_PEN 24, 210
  TEXT Słaby sygnał traci się w kablu, a do tłumienia dodaje się szum
  TEXT głowicy. ~Wzmacniacz masztowy~ przy samej antenie wzmacnia sygnał
  TEXT o 15-25 dB, zanim straci go kabel - o ~szumach~ decyduje wtedy
  TEXT wzmacniacz (współczynnik szumów 2-4 dB), a nie głowica.
  TEXT Zasilanie 12 V płynie tym samym kablem z zasilacza przy odbiorniku.
  TEXT Za dużo wzmocnienia przy silnym nadajniku przesterowuje głowicę:
  TEXT pojawiają się przesłuchy, obrazy innych stacji i pasy (modulacja
  TEXT skrośna). Wzmacniacz stosuje się tylko tam, gdzie sygnał jest słaby.
  END_OF_PAGE

page 7
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 14
  TEXT ~Instalacja i uszkodzenia anteny~
  TEXT
  TEXT - Antenę ustawia się na nadajnik, najlepiej wysoko i z dala od
  TEXT   przeszkód; przy odbiciach obraca się ją lekko, szukając kierunku
  TEXT   bez duchów, a nie największego sygnału.
  TEXT - Elementy muszą leżeć w płaszczyźnie ~polaryzacji~ nadajnika
  TEXT   (poziomej lub pionowej); zła polaryzacja to strata ok. 20 dB.
  TEXT - Dla wielu nadajników: osobne anteny i zwrotnica, albo antena
  TEXT   szerokopasmowa (logarytmiczno-periodyczna).
  TEXT - Maszt uziemia się; chroni to przed piorunami i ładunkami.
  TEXT
  TEXT Objawy: ~śnieg~ - za słaby sygnał, przerwa w kablu, zawilgocone
  TEXT złącze, uszkodzony wzmacniacz (lub jego zasilacz); ~duchy~ - zły
  TEXT kierunek lub niedopasowanie; obraz "pływa" przy wietrze -
  TEXT luźne złącze albo kołysząca się antena.
  END_OF_PAGE

page 8
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 14
  TEXT ~Podsumowanie~
  TEXT
  TEXT   dipol półfalowy: długość ok. lambda/2, impedancja ok. 75 omów
  TEXT   dipol pętlowy: ok. 300 omów, szersze pasmo
  TEXT   Yagi: reflektor (dłuższy), dipol, direktory (krótsze)
  TEXT   zysk w dB względem dipola; 10 dB = sygnał ok. 3 razy większy
  TEXT   kierunkowość: stosunek przód/tył i szerokość wiązki
  TEXT   kabel koncentryczny 75 omów, linia symetryczna 300 omów
  TEXT   symetryzator: 300 omów symetryczne na 75 omów niesymetryczne
  TEXT   wzmacniacz masztowy: przy antenie, tylko przy słabym sygnale
  TEXT
  TEXT Dobra antena poprawia obraz bardziej niż najlepszy odbiornik:
  TEXT sygnału straconego przed głowicą nie odzyska żaden wzmacniacz.
  END_OF_PAGE
