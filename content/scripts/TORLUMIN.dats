# TOR LUMINANCJI: the Y channel of a colour receiver.

section 1
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 16
  TEXT ~Tor luminancji~
  TEXT
  TEXT Sygnał ~luminancji~ Y niesie jasność każdego punktu obrazu i wszystkie
  TEXT jego szczegóły. Tor luminancji wzmacnia go od detektora wizji do
  TEXT matrycy lub do katod kineskopu. Po drodze musi:
  TEXT
  TEXT   - stłumić ~podnośną koloru~, która w sygnale Y jest zakłóceniem,
  TEXT   - opóźnić sygnał Y tak, aby zdążył razem z sygnałami koloru,
  TEXT   - poprawić ostrość konturów (korekcja, ang. peaking),
  TEXT   - odtworzyć ~poziom czerni~, który sprzężenie kondensatorowe gubi,
  TEXT   - pozwolić regulować kontrast i jasność,
  TEXT   - wygasić strumienie podczas powrotów odchylania.
  TEXT
  TEXT Pasmo toru Y sięga około 5 MHz, a amplituda na wyjściu wzmacniaczy
  TEXT końcowych wynosi 80-120 V międzyszczytowo. Tor Y jest więc najszerszym
  TEXT i najbardziej wzmacniającym torem obrazu.
  END_OF_PAGE

page 2
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 16
  TEXT ~Schemat blokowy toru luminancji~
  TEXT Prawy przycisk na bloku - opis; lewy na pułapce, linii, wzmacniaczu
  TEXT lub impulsach - przejście do strony o nich.
  MOVE_PEN 0, 0
  PICTURE TLBLOK.CGV
  SET_VARIABLE 1=3
  SET_VARIABLE 2=4
  SET_VARIABLE 3=5
  SET_VARIABLE 6=6
  MOVE_PEN 33, 121
  TEXT DETEKTOR
  MOVE_PEN 143, 121
  TEXT PUŁAPKA
  MOVE_PEN 253, 90
  TEXT LINIA OP.
  MOVE_PEN 375, 121
  TEXT WZM. Y
  MOVE_PEN 473, 121
  TEXT MATRYCA
  MOVE_PEN 359, 211
  TEXT KONTRAST
  MOVE_PEN 473, 211
  TEXT JASNOŚĆ
  MOVE_PEN 249, 211
  TEXT IMPULSY
  MOVE_PEN 155, 273
  TEXT TOR C
  MOVE_PEN 24, 320
  TEXT Sygnał z detektora wizji idzie dwiema drogami: przez pułapkę
  TEXT i linię opóźniającą do wzmacniacza Y oraz przez filtr pasmowy do
  TEXT toru chrominancji. Regulator kontrastu zmienia zwykle jednocześnie
  TEXT wzmocnienie Y i chrominancji, aby nasycenie barw nie zmieniało się
  TEXT razem z kontrastem.
  END_OF_PAGE

section 3
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 16
  TEXT ~Pułapka podnośnej~
  TEXT
  TEXT Podnośna koloru 4,43 MHz przechodzi przez tor Y i na barwnych polach
  TEXT rysuje drobną, ruchomą siatkę punktów. Tłumi ją ~pułapka~: obwód
  TEXT rezonansowy LC, szeregowy do masy albo równoległy w torze sygnału,
  TEXT dostrojony do 4,43 MHz. Tłumienie wynosi zwykle 20-30 dB.
  TEXT Charakterystyka toru Y z pułapką (0-6 MHz):
  LINE 60, 330, 600, 330
  LINE 60, 130, 60, 330
  CALC_A 0
  CALC_B 130
  REPEAT 120
    CALC_A %A+1
    CALC_C 330-200*(1-0.92*EXP(-SQR((%A*0.05-4.43)/0.3)))/(1+SQR(SQR(%A*0.05/5.6)))
    LINE 56+%A*4.5, %B, 60+%A*4.5, %C
    CALC_B %C
  END_REPEAT
  LINE 459, 330, 459, 336
  MOVE_PEN 428, 340
  TEXT 4,43 MHz
  MOVE_PEN 52, 340
  TEXT 0
  MOVE_PEN 560, 340
  TEXT 6 MHz
  MOVE_PEN 24, 362
  TEXT Pułapka obcina też szczegóły obrazu bliskie 4,43 MHz - to cena za
  TEXT brak siatki. W odbiorniku bez audycji kolorowej wyłącznik koloru może
  TEXT wyłączyć pułapkę i obraz czarno-biały jest wtedy ostrzejszy.
  END_OF_PAGE

page 4
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 16
  TEXT ~Linia opóźniająca toru luminancji~
  TEXT
  TEXT Tor chrominancji ma wąskie pasmo (około +-1 MHz), a wąski tor opóźnia
  TEXT sygnał bardziej niż szeroki. Bez wyrównania kolor przesunąłby się
  TEXT na ekranie w prawo względem konturów. Dlatego sygnał Y przechodzi przez
  TEXT ~linię opóźniającą~ o czasie opóźnienia około 0,6-0,8 mikrosekundy.
  TEXT Linia to długa cewka nawinięta na izolacyjnym pręcie z warstwą metalu
  TEXT (linia o stałych rozłożonych) albo łańcuch cewek i kondensatorów.
  TEXT Musi być obciążona swoją impedancją falową (około 1-2 kiloomów),
  TEXT inaczej odbicia dają powtórzone kontury.
  SET_COLOURS 8, 4
  FILLED_BAR 80, 200, 240, 300
  FILLED_BAR 360, 200, 520, 300
  SET_COLOURS 4, 4
  FILLED_BAR 108, 215, 268, 285
  WAIT 400
  FILLED_BAR 360, 215, 520, 285
  SET_COLOURS 0, 4
  MOVE_PEN 72, 310
  TEXT bez linii: kolor obok
  MOVE_PEN 376, 310
  TEXT z linią: kolor na miejscu
  MOVE_PEN 24, 350
  TEXT Przy 64 mikrosekundach linii i szerokości ekranu 50 cm jedna
  TEXT mikrosekunda to około 1 cm przesunięcia. Przerwana linia opóźniająca
  TEXT daje obraz bez luminancji: widać tylko blade, rozmyte barwy.
  END_OF_PAGE

section 5
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 16
  TEXT ~Korekcja ostrości (peaking)~
  TEXT
  TEXT Pułapka i ograniczone pasmo spłaszczają zbocza sygnału: kontury
  TEXT są rozmyte. Wzmacniacz Y ma więc obwód ~korekcji~, który podbija
  TEXT częstotliwości 2-4 MHz. Zbocze staje się strome, a po nim pojawia
  TEXT się mały przerzut: cienka jasna obwódka, którą oko odbiera jako
  TEXT większą ostrość. Zbocze bez korekcji (czarne) i z korekcją (czerwone):
  LINE 60, 300, 600, 300
  LINE 60, 300, 160, 300
  CALC_A 0
  CALC_B 300
  REPEAT 100
    CALC_A %A+1
    CALC_C 300-150*(1-EXP(-%A/25))
    LINE 156+%A*4, %B, 160+%A*4, %C
    CALC_B %C
  END_REPEAT
  WAIT 400
  SET_COLOURS 4, 4
  CALC_A 0
  CALC_B 300
  REPEAT 100
    CALC_A %A+1
    CALC_C 300-150*(1-EXP(-%A/9)*COS(%A/9))
    LINE 156+%A*4, %B, 160+%A*4, %C
    CALC_B %C
  END_REPEAT
  SET_COLOURS 0, 4
  MOVE_PEN 24, 320
  TEXT Zbyt silna korekcja daje wyraźne podwójne kontury i "dzwonienie" za
  TEXT pionowymi krawędziami, zbyt słaba - miękki, nieostry obraz.
  TEXT Niektóre odbiorniki mają regulator ostrości obrazu, który zmienia
  TEXT wielkość tej korekcji.
  END_OF_PAGE

page 6
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 16
  TEXT ~Poziom czerni~
  TEXT Prawy przycisk na elemencie - opis.
  MOVE_PEN 0, 0
  PICTURE TLKLAMP.CGV
  MOVE_PEN 24, 300
  TEXT Kondensator sprzęgający przenosi tylko zmiany sygnału: średnie napięcie
  TEXT zależy wtedy od treści obrazu i ciemna scena wyszłaby szara. Układ
  TEXT ~ustalania poziomu czerni~ (klamping) w czasie tylnego progu każdego
  TEXT impulsu wygaszania linii łączy na chwilę wyjście z napięciem
  TEXT odniesienia. Poziom czerni jest odtąd stały, a regulator jasności
  TEXT przesuwa go, zmieniając to napięcie.
  LINE 340, 200, 380, 200
  LINE 380, 200, 380, 230
  LINE 380, 230, 390, 230
  LINE 390, 230, 390, 200
  LINE 390, 200, 400, 200
  CALC_A 0
  CALC_B 200
  REPEAT 40
    CALC_A %A+1
    CALC_C 200-60*(0.5+0.45*SIN(%A/5))
    LINE 398+%A*5, %B, 400+%A*5, %C
    CALC_B %C
  END_REPEAT
  MOVE_PEN 350, 240
  TEXT impuls i tylny próg
  END_OF_PAGE

section 7
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 16
  TEXT ~Kontrast, jasność i ograniczenie prądu~
  TEXT
  TEXT ~Kontrast~ zmienia wzmocnienie toru Y (i razem z nim chrominancji),
  TEXT czyli różnicę napięć między czernią a bielą na katodach kineskopu.
  TEXT ~Jasność~ przesuwa cały sygnał względem napięcia zatkania kineskopu.
  TEXT
  TEXT Przy jasnym obrazie kineskop kolorowy pobiera prąd do 1,5 mA przy
  TEXT 25 kV. Zbyt duży prąd przeciąża transformator linii i powielacz,
  TEXT a obraz puchnie i traci ostrość. Dlatego odbiornik ma ~ogranicznik~
  TEXT ~prądu strumienia~: mierzy prąd pobierany z powielacza na rezystorze
  TEXT w uzwojeniu wysokiego napięcia i, gdy jest za duży, zmniejsza kontrast
  TEXT i jasność.
  TEXT
  TEXT W czasie powrotów linii i pola impulsy ~wygaszania~ zatykają tor Y,
  TEXT aby na ekranie nie było widać linii powrotu. Brak wygaszania pola daje
  TEXT skośne jasne linie w górnej części obrazu.
  TEXT
  TEXT Typowe wartości: sygnał z detektora 2-3 V, na wyjściu wzmacniacza Y
  TEXT kilka woltów, na katodach 80-120 V międzyszczytowo przy zasilaniu
  TEXT wzmacniaczy końcowych napięciem 150-200 V.
  END_OF_PAGE

page 8
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 16
  TEXT ~Sygnał Y w matrycy~
  TEXT
  TEXT Na końcu toru sygnał Y spotyka sygnały różnicowe z dekodera. Są dwa
  TEXT sposoby ich połączenia:
  TEXT
  TEXT 1. Matryca w kineskopie: sygnał -Y idzie na trzy katody, a sygnały
  TEXT    R-Y, G-Y i B-Y na trzy siatki pierwsze. Działo steruje napięcie
  TEXT    siatka-katoda, więc kineskop sam dodaje Y do sygnałów różnicowych.
  TEXT    Wzmacniacze różnicowe muszą dać duże napięcie o szerokim paśmie.
  TEXT
  TEXT 2. ~Matryca RGB~: tranzystory dodają Y do sygnałów różnicowych i trzy
  TEXT    wzmacniacze końcowe sterują katodami sygnałami R, G i B. Siatki
  TEXT    pierwsze mają stałe napięcie. Ten sposób ułatwia ustawienie
  TEXT    balansu bieli i jest dziś powszechny.
  TEXT
  TEXT Wzmocnienie trzech torów końcowych ustawia się tak, aby szary obraz
  TEXT był szary przy każdej jasności. Regulatory napięć zatkania ustawiają
  TEXT czerń (ciemne partie), regulatory wzmocnienia - biel (jasne partie).
  END_OF_PAGE

section 9
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 16
  TEXT ~Uszkodzenia toru luminancji~
  TEXT
  TEXT  - brak obrazu, tylko blade barwy: przerwa w linii opóźniającej
  TEXT    lub we wzmacniaczu Y,
  TEXT  - kolor przesunięty obok konturów: zwarta albo zła linia opóźniająca,
  TEXT  - powtórzone kontury: linia niedopasowana (uszkodzony rezystor
  TEXT    obciążenia),
  TEXT  - ruchoma siatka punktów na kolorach: odstrojona pułapka,
  TEXT  - nieostry obraz bez drobnych szczegółów: uszkodzona korekcja albo
  TEXT    pułapka dostrojona za nisko,
  TEXT  - ciemne sceny szare, jasność pływa z treścią: uszkodzony układ
  TEXT    ustalania poziomu czerni lub brak impulsów kluczujących,
  TEXT  - jasne linie powrotu na ekranie: brak impulsów wygaszania,
  TEXT  - obraz bardzo jasny i nieostry, wysokie napięcie spada: uszkodzony
  TEXT    ogranicznik prądu strumienia.
  TEXT
  TEXT Gdy barwy są dobre, a obraz czarno-biały zły, szukaj usterki w torze Y;
  TEXT gdy czarno-biały obraz jest dobry, a barw brak - w torze chrominancji.
  END_OF_PAGE
