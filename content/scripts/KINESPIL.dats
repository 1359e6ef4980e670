# KINESKOP PIL: the in-line precision tube, its slotted mask and stripe screen, the
# self-converging yoke, the purity and convergence magnets, the tube's board with its
# voltages and the white balance, the faults; compared with the delta tube.
# style: strict

section 1
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 16
  TEXT ~Kineskop PIL - wyrzutnie w jednym rzędzie~
  TEXT
  TEXT Nazwa PIL to skrót od angielskiego "precision in-line": precyzyjny
  TEXT kineskop z wyrzutniami w rzędzie. Trzy wyrzutnie leżą obok siebie
  TEXT w jednej poziomej płaszczyźnie: czerwona R, zielona G (na osi szyjki)
  TEXT i niebieska B. W Wielkiej Brytanii pojawił się w odbiornikach w 1973
  TEXT roku, a potem wyparł kineskopy delta z odbiorników domowych.
  TEXT
  TEXT Od kineskopu delta różni się w czterech sprawach:
  TEXT   - ~wyrzutnie w rzędzie~ zamiast w trójkącie, zbudowane jako jeden zespół,
  TEXT   - ~maska szczelinowa~ z pionowymi szczelinami zamiast okrągłych otworów,
  TEXT   - luminofor ułożony w pionowe ~paski~ zamiast kropek,
  TEXT   - ~samozbieżna cewka odchylająca~, której pole samo sprowadza trzy
  TEXT     strumienie w jeden punkt na całym ekranie.
  TEXT
  TEXT Dzięki temu odbiornik nie potrzebuje układów zbieżności dynamicznej
  TEXT ani kilkunastu regulatorów: kineskop i cewkę zestraja fabryka,
  TEXT a w serwisie ustawia się najwyżej kilka magnesów na szyjce.
  TEXT
  TEXT Kineskop nie zależy od systemu koloru: czy odbiornik dekoduje SECAM,
  TEXT czy PAL, czy jest dwusystemowy, na katody trafiają te same sygnały
  TEXT R, G, B z matrycy.
  END_OF_PAGE

page 2
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 16
  TEXT ~Wyrzutnie i strumienie~
  TEXT Prawy przycisk na części - opis; lewy na masce - strona o niej.
  MOVE_PEN 0, 0
  PICTURE KPDZIALA.CGV
  SET_VARIABLE 5=3
  SET_VARIABLE 6=3
  SET_COLOURS 4, 4
  FILLED_ELLIPSE 62, 180, 9, 9
  LINE 250, 130, 470, 180
  LINE 470, 180, 520, 196
  FILLED_BAR 521, 189, 529, 203
  SET_COLOURS 2, 2
  FILLED_ELLIPSE 100, 180, 9, 9
  LINE 250, 180, 470, 180
  LINE 470, 180, 520, 180
  FILLED_BAR 521, 173, 529, 187
  SET_COLOURS 1, 1
  FILLED_ELLIPSE 138, 180, 9, 9
  LINE 250, 230, 470, 180
  LINE 470, 180, 520, 164
  FILLED_BAR 521, 157, 529, 171
  SET_COLOURS 0, 4
  MOVE_PEN 58, 198
  TEXT R
  MOVE_PEN 96, 198
  TEXT G
  MOVE_PEN 134, 198
  TEXT B
  MOVE_PEN 156, 112
  TEXT R
  MOVE_PEN 156, 162
  TEXT G
  MOVE_PEN 156, 212
  TEXT B
  MOVE_PEN 430, 72
  TEXT maska
  MOVE_PEN 536, 124
  TEXT paski
  MOVE_PEN 40, 255
  TEXT szyjka od cokołu
  MOVE_PEN 200, 255
  TEXT widok z góry (nie w skali)
  MOVE_PEN 24, 290
  TEXT Wszystkie trzy wyrzutnie mają wspólne siatki g1, g2 i elektrody
  TEXT ogniskujące: każda to jedna blaszka z trzema otworami. Osobne są tylko
  TEXT ~katody~, więc sygnały R, G, B podaje się na trzy katody. Zewnętrzne
  TEXT strumienie (czerwony i niebieski) są lekko pochylone ku osi, tak że
  TEXT trzy strumienie przecinają się w szczelinie maski i za nią padają
  TEXT na trzy sąsiednie paski, każdy na pasek swojej barwy. Strumień
  TEXT z lewej wyrzutni trafia w pasek z prawej strony i odwrotnie.
  TEXT Szyjka jest cieńsza niż w kineskopie delta, więc odchylanie potrzebuje
  TEXT mniej mocy.
  END_OF_PAGE

page 3
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 16
  TEXT ~Maska szczelinowa i ekran paskowy~
  TEXT Prawy przycisk na szczelinie, mostku lub ekranie - opis.
  MOVE_PEN 0, 0
  PICTURE KPMASKA.CGV
  SET_COLOURS 0, 4
  # the stripes at the mask's pitch: one triad R, G, B behind each of the ten columns,
  # G under the column's slots
  FILLED_BAR 340, 70, 588, 270
  CALC_A 0
  REPEAT 10
    SET_COLOURS 4, 4
    FILLED_BAR 345+%A*24, 70, 350+%A*24, 270
    SET_COLOURS 2, 2
    FILLED_BAR 353+%A*24, 70, 358+%A*24, 270
    SET_COLOURS 1, 1
    FILLED_BAR 361+%A*24, 70, 366+%A*24, 270
    CALC_A %A+1
    WAIT 80
  END_REPEAT
  SET_COLOURS 0, 4
  MOVE_PEN 60, 280
  TEXT maska: 10 kolumn
  MOVE_PEN 112, 52
  TEXT szczelina
  LINE 152, 66, 152, 73
  MOVE_PEN 204, 52
  TEXT mostek
  LINE 208, 66, 181, 89
  MOVE_PEN 344, 280
  TEXT ekran: 10 trójek
  SET_COLOURS 4, 4
  MOVE_PEN 488, 280
  TEXT R
  SET_COLOURS 2, 2
  MOVE_PEN 504, 280
  TEXT G
  SET_COLOURS 1, 1
  MOVE_PEN 520, 280
  TEXT B
  SET_COLOURS 0, 4
  MOVE_PEN 24, 310
  TEXT Szczeliny maski leżą w pionowych kolumnach, a sąsiednie kolumny są
  TEXT przesunięte względem siebie w pionie o pół szczeliny; ~mostki~ między
  TEXT szczelinami trzymają blachę w całości. Za każdą kolumną szczelin
  TEXT leży trójka pasków: czerwony, zielony, niebieski. Między paskami ekran
  TEXT pokrywa ~czarna matryca~ z grafitu: pochłania światło z pokoju, więc
  TEXT obraz ma lepszy kontrast. Przesunięcie kolumn sprawia, że mostki nie
  TEXT układają się w poziome pasy, które byłyby widoczne na obrazie.
  END_OF_PAGE

page 4
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 16
  TEXT ~Dlaczego paski?~
  TEXT
  TEXT Pasek luminoforu biegnie przez cały ekran z góry na dół. Gdy strumień
  TEXT trafi nieco wyżej lub niżej, nadal pada na pasek swojej barwy: błąd
  TEXT w pionie nie psuje ~czystości~ koloru. Ważne jest tylko trafienie
  TEXT w poziomie, więc tolerancje są łatwiejsze niż przy kropkach.
  TEXT
  TEXT Plamka strumienia jest większa niż szczelina; maska wycina z niej
  TEXT pionowe kreski, które padają na środek pasków (tu strumień zielony):
  SET_COLOURS 0, 4
  FILLED_BAR 120, 170, 520, 300
  CALC_A 0
  REPEAT 13
    SET_COLOURS 4, 4
    FILLED_BAR 122+%A*30, 170, 130+%A*30, 300
    SET_COLOURS 2, 2
    FILLED_BAR 132+%A*30, 170, 140+%A*30, 300
    SET_COLOURS 1, 1
    FILLED_BAR 142+%A*30, 170, 150+%A*30, 300
    CALC_A %A+1
  END_REPEAT
  WAIT 600
  SET_COLOURS 15, 15
  CALC_A 0
  REPEAT 5
    FILLED_BAR 195+%A*30, 205+ABS(%A-2)*10, 197+%A*30, 265-ABS(%A-2)*10
    CALC_A %A+1
  END_REPEAT
  SET_COLOURS 0, 4
  CIRCLE 256, 235, 66
  MOVE_PEN 330, 305
  TEXT plamka zielonego strumienia
  MOVE_PEN 24, 332
  TEXT Do ekranu trafiają tylko elektrony przepuszczone przez szczeliny;
  TEXT pozostałe zatrzymuje maska i od nich się nagrzewa. Dlatego maskę robi się
  TEXT z blachy, która mało się rozszerza, a ramę mocuje na sprężynach
  TEXT kompensujących: rozgrzana maska nie może się przesunąć, bo wtedy
  TEXT strumienie trafiłyby w paski sąsiedniej barwy.
  END_OF_PAGE

section 5
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 16
  TEXT ~Skąd się bierze błąd zbieżności?~
  TEXT
  TEXT W jednorodnym polu odchylającym trzy strumienie przecinałyby się
  TEXT na łuku o środku w punkcie odchylania. Ekran jest prawie płaski,
  TEXT więc przy brzegach leży za tym łukiem: strumienie przecinają się
  TEXT przed ekranem i rozchodzą, a obrazy czerwony i niebieski rozsuwają się.
  LINE 100, 110, 100, 400
  CALC_A 0
  CALC_B 110
  REPEAT 58
    CALC_A %A+1
    CALC_C 110+%A*5
    CALC_D 560-SQRT(211600-SQR(%C-255))
    LINE 560-SQRT(211600-SQR(%B-255)), %B, %D, %C
    CALC_B %C
  END_REPEAT
  LINE 560, 255, 100, 255
  LINE 560, 255, 112, 145
  LINE 560, 255, 112, 365
  CIRCLE 560, 255, 4
  MOVE_PEN 110, 390
  TEXT ekran
  MOVE_PEN 150, 190
  TEXT łuk zbieżności
  MOVE_PEN 470, 265
  TEXT środek odchylania
  MOVE_PEN 400, 110
  TEXT widok z góry
  MOVE_PEN 24, 408
  TEXT Odstęp ekranu od łuku rośnie ku brzegom - tak rośnie i błąd.
  END_OF_PAGE

page 6
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 16
  TEXT ~Ile dalej leży brzeg ekranu? Przykład~
  TEXT
  TEXT Niech L oznacza odległość środka odchylania od środka ekranu. Strumień
  TEXT odchylony o kąt α trafia w płaski ekran w odległości L / cos α, a łuk
  TEXT leży w odległości L. Nadmiar drogi d = L · (1 / cos α - 1). Wykres
  TEXT obliczono dla α od 0° do 55°, czyli do połowy kąta odchylania 110°:
  LINE 100, 330, 560, 330
  LINE 100, 330, 100, 120
  CALC_A 0
  REPEAT 12
    LINE 100+%A*40, 330, 100+%A*40, 334
    CALC_A %A+1
  END_REPEAT
  CALC_A 0
  REPEAT 5
    LINE 96, 330-%A*40, 100, 330-%A*40
    CALC_A %A+1
  END_REPEAT
  SET_COLOURS 4, 4
  CALC_A 0
  CALC_B 330
  REPEAT 55
    CALC_A %A+1
    CALC_C 330-200*(1/COS(%A*3.14159/180)-1)
    LINE 100+(%A-1)*8, %B, 100+%A*8, %C
    CALC_B %C
  END_REPEAT
  SET_COLOURS 0, 4
  LINE 540, 330, 540, 182
  LINE 100, 181, 538, 181
  LINE 460, 330, 460, 249
  LINE 100, 247, 458, 247
  MOVE_PEN 84, 323
  TEXT 0
  MOVE_PEN 60, 174
  TEXT 0,74
  MOVE_PEN 60, 240
  TEXT 0,41
  MOVE_PEN 84, 104
  TEXT d / L
  MOVE_PEN 448, 338
  TEXT 45°
  MOVE_PEN 528, 338
  TEXT 55°
  MOVE_PEN 572, 323
  TEXT α
  MOVE_PEN 120, 338
  TEXT kąt odchylenia strumienia od osi
  MOVE_PEN 24, 378
  TEXT Kineskop 90° (α = 45°): 1 / cos 45° = 1,414, brzeg dalej o około 41 %;
  TEXT kineskop 110° (α = 55°): 1 / cos 55° = 1,743, dalej o około 74 %.
  END_OF_PAGE

page 7
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 16
  TEXT ~Samozbieżna cewka odchylająca~
  TEXT Prawy przycisk na cewce lub polu - opis.
  MOVE_PEN 0, 0
  PICTURE KPCEWKA.CGV
  SET_COLOURS 4, 4
  FILLED_ELLIPSE 140, 200, 4, 4
  FILLED_ELLIPSE 450, 200, 4, 4
  SET_COLOURS 2, 2
  FILLED_ELLIPSE 160, 200, 4, 4
  FILLED_ELLIPSE 470, 200, 4, 4
  SET_COLOURS 1, 1
  FILLED_ELLIPSE 180, 200, 4, 4
  FILLED_ELLIPSE 490, 200, 4, 4
  SET_COLOURS 0, 4
  MOVE_PEN 70, 312
  TEXT cewki linii
  MOVE_PEN 390, 312
  TEXT cewki pola
  MOVE_PEN 24, 60
  TEXT pole poduszkowe
  MOVE_PEN 430, 60
  TEXT pole beczkowe
  MOVE_PEN 24, 336
  TEXT Cewka nie ma pola jednorodnego, lecz celowo ~astygmatyczne~: pole linii
  TEXT ma kształt poduszki, pole pola - beczki. Dla strumieni R, G, B
  TEXT leżących w jednym rzędzie takie pole działa jak słaba soczewka
  TEXT rozpraszająca, której siła rośnie z odchyleniem: przesuwa punkt
  TEXT przecięcia na ekran. Zbieżność zależy tylko od kształtu uzwojeń -
  TEXT stąd ~samozbieżność~; działa to tylko dla strumieni w jednym rzędzie.
  END_OF_PAGE

page 8
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 16
  TEXT ~Magnesy na szyjce~
  TEXT Prawy przycisk - opis; lewy na cewce lub magnesach - strona o nich.
  MOVE_PEN 0, 0
  PICTURE KPMAGNES.CGV
  SET_VARIABLE 1=7
  SET_VARIABLE 3=9
  SET_VARIABLE 4=10
  SET_VARIABLE 5=10
  MOVE_PEN 200, 84
  TEXT cewka
  MOVE_PEN 342, 140
  TEXT 2
  MOVE_PEN 374, 140
  TEXT 4
  MOVE_PEN 406, 140
  TEXT 6
  MOVE_PEN 330, 244
  TEXT magnesy
  MOVE_PEN 420, 244
  TEXT obejma
  MOVE_PEN 470, 224
  TEXT wyrzutnie
  MOVE_PEN 24, 300
  TEXT Za cewką leżą trzy pary pierścieni magnetycznych. Obrót obu pierścieni
  TEXT pary razem zmienia kierunek przesunięcia, a ich rozchylenie - jego
  TEXT wielkość. Magnesy 2-biegunowe ustawiają ~czystość~: przesuwają
  TEXT trzy strumienie razem. Magnesy 4- i 6-biegunowe ustawiają zbieżność
  TEXT statyczną: na osi szyjki ich pole znika, więc strumień zielony stoi,
  TEXT a poruszają się tylko czerwony i niebieski - w 4-biegunowych
  TEXT w przeciwne strony, w 6-biegunowych w tę samą stronę.
  TEXT Po ustawieniu pierścienie zabezpiecza się farbą.
  END_OF_PAGE

page 9
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 16
  TEXT ~Ustawianie czystości~
  TEXT
  TEXT 1. Odbiornik musi się nagrzać; maskę rozmagnesowuje się ręczną
  TEXT    pętlą (albo kilkakrotnym włączeniem odbiornika z przerwami).
  TEXT 2. Z generatora podaje się jednolite pole białe, a wyrzutnie G i B
  TEXT    wyłącza się (przełącznikami serwisowymi lub przez zatkanie ich
  TEXT    katod): świeci tylko wyrzutnia R.
  TEXT 3. Magnesy 2-biegunowe ustawia się tak, aby ekran był jednolicie
  TEXT    czerwony, bez plam w rogach i po bokach.
  TEXT 4. To samo sprawdza się z samą wyrzutnią G i samą B.
  SET_COLOURS 4, 4
  FILLED_BAR 80, 160, 280, 310
  FILLED_BAR 360, 160, 560, 310
  SET_COLOURS 2, 2
  FILLED_ELLIPSE 96, 176, 22, 18
  FILLED_ELLIPSE 264, 294, 22, 18
  SET_COLOURS 1, 1
  FILLED_ELLIPSE 264, 176, 20, 16
  FILLED_ELLIPSE 96, 294, 20, 16
  SET_COLOURS 0, 4
  RECTANGLE 80, 160, 280, 310
  RECTANGLE 360, 160, 560, 310
  MOVE_PEN 80, 316
  TEXT źle: plamy G i B w rogach
  MOVE_PEN 360, 316
  TEXT dobrze: jednolicie R
  MOVE_PEN 24, 346
  TEXT Przy jednej wyrzutni włączonej jednolity ekran jej barwy to stan
  TEXT prawidłowy - tak właśnie sprawdza się czystość. Plamy obcej barwy
  TEXT świadczą o błędzie. Cewki samozbieżnej nie przesuwa się: jest
  TEXT ustawiona i przyklejona w fabryce.
  END_OF_PAGE

page 10
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 16
  TEXT ~Ustawianie zbieżności statycznej~
  TEXT
  TEXT Na obrazie kontrolnym z siatką białych linii patrzy się na środek
  TEXT ekranu. Najpierw magnesy 4-biegunowe sprowadzają linie czerwone
  TEXT i niebieskie do siebie (powstaje purpura), potem 6-biegunowe nakładają
  TEXT purpurę na zieleń - linie stają się białe.
  # 4-pole rings: R and B move in opposite directions to their midpoint (purple);
  # 6-pole rings: both together onto G (white); G never moves
  CALC_A 0
  REPEAT 9
    SET_COLOURS 0, 0
    FILLED_BAR 70, 110, 470, 330
    SET_COLOURS 2, 2
    LINE 200, 120, 200, 320
    LINE 330, 120, 330, 320
    LINE 80, 220, 460, 220
    SET_COLOURS 4, 4
    LINE 180+%A*3.75, 120, 180+%A*3.75, 320
    LINE 310+%A*3.75, 120, 310+%A*3.75, 320
    LINE 80, 212+%A*0.75, 460, 212+%A*0.75
    SET_COLOURS 1, 1
    LINE 240-%A*3.75, 120, 240-%A*3.75, 320
    LINE 370-%A*3.75, 120, 370-%A*3.75, 320
    LINE 80, 224-%A*0.75, 460, 224-%A*0.75
    WAIT 250
    CALC_A %A+1
  END_REPEAT
  WAIT 500
  CALC_A 0
  REPEAT 9
    SET_COLOURS 0, 0
    FILLED_BAR 70, 110, 470, 330
    SET_COLOURS 2, 2
    LINE 200, 120, 200, 320
    LINE 330, 120, 330, 320
    LINE 80, 220, 460, 220
    SET_COLOURS 5, 5
    LINE 210-%A*1.25, 120, 210-%A*1.25, 320
    LINE 340-%A*1.25, 120, 340-%A*1.25, 320
    LINE 80, 218+%A*0.25, 460, 218+%A*0.25
    WAIT 250
    CALC_A %A+1
  END_REPEAT
  SET_COLOURS 0, 0
  FILLED_BAR 70, 110, 470, 330
  SET_COLOURS 15, 15
  LINE 200, 120, 200, 320
  LINE 330, 120, 330, 320
  LINE 80, 220, 460, 220
  SET_COLOURS 0, 4
  MOVE_PEN 476, 213
  TEXT biel: zbieżność
  MOVE_PEN 476, 227
  TEXT dobra
  MOVE_PEN 24, 345
  TEXT W kineskopie delta każdy strumień ma osobny magnes, a po ustawieniu
  TEXT środka trzeba jeszcze ustawiać brzegi. W PIL, gdy środek jest zbieżny,
  TEXT brzegi są zbieżne same; resztkowy błąd w rogach wyrównuje fabryka
  TEXT pochyleniem cewki na klinach. Najpierw czystość, potem zbieżność -
  TEXT magnesy czystości przesuwają wszystkie trzy strumienie.
  END_OF_PAGE

section 11
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 16
  TEXT ~Płytka kineskopu - typowy układ~
  TEXT Prawy przycisk na części - opis.
  MOVE_PEN 0, 0
  PICTURE KPGNIAZD.CGV
  SET_COLOURS 4, 4
  LINE 60, 154, 140, 154
  LINE 290, 154, 402, 154
  SET_COLOURS 2, 2
  LINE 60, 190, 140, 190
  LINE 290, 190, 392, 190
  SET_COLOURS 1, 1
  LINE 60, 226, 140, 226
  LINE 290, 226, 402, 226
  SET_COLOURS 0, 4
  MOVE_PEN 44, 147
  TEXT R
  MOVE_PEN 44, 183
  TEXT G
  MOVE_PEN 44, 219
  TEXT B
  MOVE_PEN 148, 147
  TEXT stopień końcowy R
  MOVE_PEN 148, 183
  TEXT stopień końcowy G
  MOVE_PEN 148, 219
  TEXT stopień końcowy B
  MOVE_PEN 420, 46
  TEXT transformator linii
  MOVE_PEN 324, 139
  PLAIN_TEXT PK1
  MOVE_PEN 324, 175
  PLAIN_TEXT PK2
  MOVE_PEN 324, 211
  PLAIN_TEXT PK3
  MOVE_PEN 418, 150
  PLAIN_TEXT KR
  MOVE_PEN 408, 186
  PLAIN_TEXT KG
  MOVE_PEN 418, 222
  PLAIN_TEXT KB
  MOVE_PEN 478, 250
  PLAIN_TEXT g1
  MOVE_PEN 484, 138
  PLAIN_TEXT g2
  MOVE_PEN 464, 128
  PLAIN_TEXT F
  MOVE_PEN 512, 84
  TEXT g2
  MOVE_PEN 360, 84
  TEXT ostrość
  MOVE_PEN 566, 201
  TEXT żarzenie
  MOVE_PEN 24, 318
  TEXT Trzy stopnie końcowe wizji stoją na płytce nasadzonej na gniazdo
  TEXT kineskopu, tuż przy katodach: krótkie połączenia nie tłumią wysokich
  TEXT częstotliwości. Każdy stopień ma regulator czerni (napięcie stałe
  TEXT katody) i regulator wzmocnienia. Siatka g1 jest wspólna, typowo
  TEXT połączona z masą; g2 i napięcie ogniskujące przychodzą z regulatorów
  TEXT na transformatorze linii. Anoda (około 25 kV) ma osobne przyłącze -
  TEXT przyssawkę na stożku kineskopu.
  END_OF_PAGE

page 12
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 16
  TEXT ~Napięcia kineskopu i oscylogram na katodzie~
  TEXT
  TEXT Anoda (przyssawka)           około 25 kV (kolorowe: 20-27 kV)
  TEXT Siatka druga g2              200-700 V (regulator na transformatorze)
  TEXT Siatka pierwsza g1           typowo połączona z masą
  TEXT Katody KR, KG, KB            sygnał typowo około 100 V międzyszczytowo
  TEXT
  TEXT Oscylogram w PK1 (katoda R) przy pięciu stopniach szarości, dwie linie:
  LINE 80, 320, 500, 320
  LINE 80, 320, 80, 170
  CALC_D 0
  REPEAT 2
    CALC_C 80+%D*192
    LINE %C, 185, %C+36, 185
    LINE %C+36, 185, %C+36, 200
    CALC_D %D+1
  END_REPEAT
  CALC_A 0
  REPEAT 5
    LINE 116+%A*31.2, 200+%A*22.5, 147.2+%A*31.2, 200+%A*22.5
    LINE 308+%A*31.2, 200+%A*22.5, 339.2+%A*31.2, 200+%A*22.5
    CALC_A %A+1
  END_REPEAT
  CALC_A 0
  REPEAT 4
    LINE 147.2+%A*31.2, 200+%A*22.5, 147.2+%A*31.2, 222.5+%A*22.5
    LINE 339.2+%A*31.2, 200+%A*22.5, 339.2+%A*31.2, 222.5+%A*22.5
    CALC_A %A+1
  END_REPEAT
  LINE 272, 290, 272, 185
  LINE 464, 290, 464, 185
  MOVE_PEN 504, 178
  TEXT wygaszanie
  MOVE_PEN 504, 193
  TEXT czerń
  MOVE_PEN 504, 283
  TEXT biel
  MOVE_PEN 88, 328
  TEXT dwie linie po 64 µs; biel najniżej (stopień odwraca sygnał)
  MOVE_PEN 24, 360
  TEXT Na PK2 i PK3 oscylogram jest taki sam, gdy balans bieli jest dobry.
  TEXT Różne poziomy czerni na trzech katodach - ustawia się je regulatorami
  TEXT czerni; różne wysokości schodków - regulatorami wzmocnienia.
  END_OF_PAGE

page 13
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 16
  TEXT ~Balans bieli~
  TEXT
  TEXT Siatka druga i elektroda ogniskująca są wspólne, więc trzy wyrzutnie
  TEXT wyrównuje się tylko na katodach. Biel bez zabarwienia wymaga, by
  TEXT każda wyrzutnia zaczynała świecić przy tym samym poziomie sygnału
  TEXT i świeciła w bieli z właściwą siłą. Kolejność na obrazie kontrolnym
  TEXT ze schodkami szarości:
  TEXT  1. jasność i kontrast na środek, regulatory czerni i wzmocnienia
  TEXT     na środek,
  TEXT  2. regulator g2 na transformatorze linii tak, aby czerń była
  TEXT     ledwie widoczna (~napięcie zatkania~ wszystkich wyrzutni naraz),
  TEXT  3. regulatorami czerni R, G, B - ciemne schodki szare, bez barwy,
  TEXT  4. regulatorami wzmocnienia (zwykle R i B, G zostaje) - jasne
  TEXT     schodki i pole białe bez zabarwienia; potem powtórzyć punkt 3.
  TEXT
  TEXT Przykład: luminancja Y = 0,299 R + 0,587 G + 0,114 B. Gdy stopień G
  TEXT daje w bieli połowę sygnału, biel ma G = 0,5 i odcień purpurowy, a jej
  TEXT jasność Y = 0,299 + 0,587 · 0,5 + 0,114 ≈ 0,71 - o 29 % mniej.
  TEXT Zielony waży w bieli najwięcej, więc jego błąd widać najbardziej.
  SET_COLOURS 0, 0
  FILLED_BAR 40, 300, 100, 340
  FILLED_BAR 40, 352, 100, 392
  SET_COLOURS 8, 8
  FILLED_BAR 100, 300, 160, 340
  SET_COLOURS 7, 7
  FILLED_BAR 160, 300, 220, 340
  SET_COLOURS 15, 15
  FILLED_BAR 220, 300, 280, 340
  FILLED_BAR 220, 352, 280, 392
  SET_COLOURS 3, 3
  FILLED_BAR 100, 352, 160, 392
  SET_COLOURS 11, 11
  FILLED_BAR 160, 352, 220, 392
  SET_COLOURS 0, 4
  RECTANGLE 40, 300, 280, 340
  RECTANGLE 40, 352, 280, 392
  MOVE_PEN 296, 313
  TEXT dobrze: schodki szare
  MOVE_PEN 296, 358
  TEXT źle: katoda R za wysoko w czerni,
  MOVE_PEN 296, 372
  TEXT ciemne schodki błękitne
  END_OF_PAGE

page 14
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 16
  TEXT ~Kineskop PIL i kineskop delta~
  TEXT
  TEXT                        delta                   PIL
  TEXT Wyrzutnie              w trójkącie, osobne     w rzędzie, jeden zespół
  TEXT Maska                  okrągłe otwory          pionowe szczeliny
  TEXT Luminofor              kropki (triady)         paski
  TEXT Szyjka                 grubsza                 cieńsza
  TEXT Zbieżność dynamiczna   osobny układ,           cewka samozbieżna,
  TEXT                        kilkanaście regulatorów bez regulatorów
  TEXT Zbieżność statyczna    magnes każdego          magnesy 4- i 6-biegunowe
  TEXT                        strumienia              (R i B wobec G)
  TEXT Siatki drugie          trzy osobne             jedna wspólna
  TEXT Balans bieli           także siatkami g2       tylko na katodach
  TEXT
  TEXT Kineskop delta daje nieco ostrzejszą plamkę w rogach ekranu, bo jego
  TEXT pole odchylające jest jednorodne. W PIL pole astygmatyczne wydłuża
  TEXT plamkę w rogach; wyrzutnia ma więc soczewki o niekołowych otworach,
  TEXT które wstępnie zniekształcają plamkę w drugą stronę. Kąt odchylania
  TEXT kineskopów PIL w odbiornikach domowych: 90° lub 110°.
  END_OF_PAGE

section 15
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 16
  TEXT ~Usterki kineskopu PIL i ich objawy~
  TEXT
  TEXT  - czerwone i niebieskie obwódki po obu stronach linii w środku
  TEXT    ekranu: przestawione magnesy 4- lub 6-biegunowe,
  TEXT  - obwódki tylko w rogach: cewka przesunięta lub odklejona z klinów,
  TEXT    zwarte zwoje w jednej połowie cewki,
  TEXT  - plamy barw w rogach po przestawieniu odbiornika: namagnesowana
  TEXT    maska, uszkodzona pętla rozmagnesowująca lub pozystor,
  TEXT  - przy jednej wyrzutni włączonej plamy obcej barwy (ekran nie jest
  TEXT    jednolity): przestawione magnesy czystości 2-biegunowe,
  TEXT  - brak jednego koloru: przerwa katody lub stopnia końcowego tej barwy,
  TEXT  - jeden kolor bardzo jasny, z liniami powrotu: zwarcie katody
  TEXT    z siatką g1 w tej wyrzutni (g1 leży na masie, więc zwarcie łączy
  TEXT    z masą katodę i wyjście stopnia końcowego tej barwy),
  TEXT  - ciemne części obrazu zabarwione: rozstrojone regulatory czerni,
  TEXT  - trwałe plamy po uderzeniu: wygięta maska - do wymiany kineskop.
  TEXT
  TEXT Przed wymianą kineskopu sprawdź stopnie końcowe R, G, B: usterkę
  TEXT jednego koloru częściej daje tranzystor niż wyrzutnia.
  END_OF_PAGE

page 16
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 16
  TEXT ~Tabela usterek~
  TEXT
  TEXT ~Objaw                   Blok                    Co zmierzyć~
  TEXT Brak jednej barwy       stopień końcowy         napięcie katody (PK1-PK3)
  TEXT Jedna barwa bardzo      stopień końcowy         tranzystor stopnia,
  TEXT jasna, linie powrotu    lub wyrzutnia           zwarcie katody z g1
  TEXT Plamy barw w rogach     pętla rozmagnesowująca  pozystor, prąd pętli
  TEXT Obwódki R i B w środku  magnesy zbieżności      obraz kontrolny z siatką
  TEXT Obwódki tylko w rogach  cewka odchylająca       kliny, zwoje cewki
  TEXT Zabarwiona czerń        regulatory czerni       poziomy czerni PK1-PK3
  TEXT Zabarwiona biel         regulatory wzmocnienia  schodki w PK1-PK3
  TEXT Ciemny ekran, WN jest   g2, stopnie końcowe     napięcie g2, katody
  TEXT Obraz nieostry          napięcie ogniskujące    regulator ostrości
  TEXT
  TEXT Zasada: najpierw pomiary na płytce kineskopu (PK1, PK2, PK3 i g2),
  TEXT potem regulacje, a magnesy na szyjce - dopiero na końcu.
  END_OF_PAGE

page 17
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 16
  TEXT ~Zapamiętaj~
  TEXT
  TEXT  1. Kineskop PIL ma trzy wyrzutnie w rzędzie (G na osi) ze wspólnymi
  TEXT     siatkami g1, g2 i ogniskowaniem; osobne są tylko katody.
  TEXT  2. Maska szczelinowa ma szczeliny w kolumnach przesuniętych o pół
  TEXT     szczeliny; za każdą kolumną leży trójka pasków R, G, B.
  TEXT  3. Paski są ciągłe w pionie, więc błąd w pionie nie psuje czystości.
  TEXT  4. Cewka samozbieżna (pole linii poduszkowe, pola beczkowe) daje
  TEXT     zbieżność na całym ekranie bez układów zbieżności dynamicznej.
  TEXT  5. Magnesy 2-biegunowe: czystość; 4- i 6-biegunowe: zbieżność
  TEXT     statyczna R i B wobec G. Najpierw czystość, potem zbieżność.
  TEXT  6. Jedna wyrzutnia włączona i jednolity ekran jej barwy - to stan
  TEXT     prawidłowy; plamy obcej barwy - błąd czystości.
  TEXT  7. Balans bieli: g2 (zatkanie), regulatory czerni, regulatory
  TEXT     wzmocnienia na katodach.
  TEXT  8. Napięcia: anoda około 25 kV, g2 200-700 V, katody typowo około
  TEXT     100 V sygnału.
  END_OF_PAGE
