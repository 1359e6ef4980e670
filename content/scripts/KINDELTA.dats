# KINESKOP DELTA: the delta-gun shadow-mask tube, convergence, purity, degaussing.

section 1
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 16
  TEXT ~Kineskop delta z maską~
  TEXT
  TEXT Pierwszy masowo produkowany kineskop kolorowy ma trzy działa ustawione
  TEXT w trójkąt (jak grecka litera delta), co 120 stopni wokół osi szyjki.
  TEXT Przed ekranem, około 1-2 cm od niego, wisi ~maska~: stalowa blacha
  TEXT z setkami tysięcy okrągłych otworów. Na ekranie leżą ~triady~ - po
  TEXT trzy kropki luminoforu czerwonego, zielonego i niebieskiego na każdy
  TEXT otwór maski.
  TEXT
  TEXT Trzy strumienie przecinają się w otworze maski i każdy pada pod innym
  TEXT kątem, więc trafia tylko w kropkę swojego koloru. Oko z daleka widzi
  TEXT mieszaninę trzech świateł jako jedną barwę.
  TEXT
  TEXT Wadą jest mała przezroczystość maski: tylko około 15% elektronów
  TEXT przechodzi przez otwory, reszta grzeje maskę. Obraz jest ciemniejszy,
  TEXT a kineskop potrzebuje dużego prądu. Druga wada to trudne ustawianie
  TEXT zbieżności.
  MOVE_PEN 0, 0
  PICTURE KDTRIADA.CGV
  MOVE_PEN 116, 297
  PLAIN_TEXT B
  MOVE_PEN 87, 348
  PLAIN_TEXT R
  MOVE_PEN 145, 348
  PLAIN_TEXT G
  MOVE_PEN 96, 408
  PLAIN_TEXT działa
  MOVE_PEN 366, 410
  PLAIN_TEXT maska
  MOVE_PEN 446, 410
  PLAIN_TEXT ekran
  MOVE_PEN 526, 372
  PLAIN_TEXT triada
  END_OF_PAGE

page 2
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 16
  TEXT ~Działa, maska i triady~
  TEXT Prawy przycisk na części - opis.
  MOVE_PEN 0, 0
  PICTURE KDMASKA.CGV
  MOVE_PEN 58, 280
  TEXT działa (od szyjki)
  MOVE_PEN 300, 100
  TEXT strumienie
  MOVE_PEN 24, 340
  TEXT Strumienie przecinają się w płaszczyźnie maski. Położenie kropek
  TEXT naświetla się przy produkcji przez tę samą maskę, więc każdy ekran
  TEXT pasuje tylko do swojej maski. Odkształcona lub namagnesowana maska
  TEXT psuje trafienie strumieni w kropki.
  END_OF_PAGE

section 3
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 16
  TEXT ~Czystość koloru~
  TEXT
  TEXT ~Czystość~ koloru jest dobra, gdy każdy strumień trafia tylko w kropki
  TEXT swojej barwy na całym ekranie. Sprawdza się ją, włączając jedno działo:
  TEXT ekran musi być jednolicie czerwony, bez plam innych barw.
  TEXT
  TEXT Ustawia się ją:
  TEXT   - ~magnesami czystości~: dwoma pierścieniami na szyjce, które razem
  TEXT     przesuwają wszystkie strumienie, tak aby wychodziły z właściwego
  TEXT     punktu,
  TEXT   - przesuwaniem cewek odchylających wzdłuż szyjki: środek odchylania
  TEXT     musi leżeć tam, skąd naświetlano ekran.
  TEXT
  TEXT Czystość psuje zewnętrzne pole magnetyczne (pole Ziemi, głośnik) i
  TEXT namagnesowanie maski. Po obróceniu odbiornika czystość trzeba czasem
  TEXT poprawić.
  END_OF_PAGE

page 4
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 16
  TEXT ~Rozmagnesowanie~
  TEXT
  TEXT Wokół stożka leży ~pętla rozmagnesowująca~. Po włączeniu odbiornika
  TEXT płynie przez nią prąd sieci przez ~termistor~ PTC (pozystor): zimny ma
  TEXT mały opór, nagrzany - bardzo duży, więc prąd maleje w kilka sekund
  TEXT prawie do zera. Malejące pole przemienne rozmagnesowuje maskę:
  CALC_A 0
  CALC_B 260
  REPEAT 150
    CALC_A %A+1
    CALC_C 260-90*EXP(-%A/40)*SIN(%A*0.6)
    LINE 36+%A*3.6, %B, 40+%A*3.6, %C
    CALC_B %C
  END_REPEAT
  MOVE_PEN 24, 370
  TEXT Uszkodzony pozystor (przerwa) daje plamy barwne, które nie znikają
  TEXT po włączeniu; ręcznie rozmagnesowuje się maskę dławikiem serwisowym.
  END_OF_PAGE

section 5
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 16
  TEXT ~Zbieżność statyczna~
  TEXT
  TEXT ~Zbieżność statyczna~ to zbieżność w środku ekranu. Na szyjce,
  TEXT nad biegunami wewnętrznymi każdego działa, leży jednostka zbieżności
  TEXT z trzema obrotowymi magnesami: każdy przesuwa swój strumień wzdłuż
  TEXT promienia (czerwony, zielony, niebieski). Czwarty magnes - ~magnes~
  TEXT ~boczny niebieskiego~ - przesuwa strumień niebieski w poziomie.
  TEXT Przy obrazie siatki z generatora serwisowego ustawia się te magnesy
  TEXT tak, aby w środku trzy obrazy nakryły się w jeden biały:
  CALC_A 0
  REPEAT 3
    CIRCLE 200+%A*8, 290-%A*6, 40
    WAIT 300
    CALC_A %A+1
  END_REPEAT
  CIRCLE 440, 290, 40
  CIRCLE 440, 290, 39
  MOVE_PEN 140, 345
  TEXT przed
  MOVE_PEN 420, 345
  TEXT po
  END_OF_PAGE

page 6
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 16
  TEXT ~Zbieżność dynamiczna~
  TEXT
  TEXT Strumienie odchylone ku brzegom ekranu rozbiegają się, bo ekran jest
  TEXT płaski, a punkt zbieżności leży na łuku. ~Zbieżność dynamiczna~
  TEXT poprawia to prądami o kształcie paraboli w cewkach na jednostce
  TEXT zbieżności: z częstotliwością linii (kierunek poziomy) i pola
  TEXT (kierunek pionowy). Prąd korekcji w czasie jednej linii:
  LINE 60, 330, 580, 330
  CALC_A 0
  CALC_B 180
  REPEAT 100
    CALC_A %A+1
    CALC_C 330-150*SQR((%A-50)/50)
    LINE 55+%A*5.2, %B, 60+%A*5.2, %C
    CALC_B %C
  END_REPEAT
  MOVE_PEN 24, 345
  TEXT Układ ma kilkanaście regulatorów (amplituda i nachylenie paraboli dla
  TEXT każdego koloru, w poziomie i pionie). Ustawia się je po kolei, od
  TEXT środka ku brzegom, przy obrazie siatki; trwa to długo i wymaga wprawy.
  END_OF_PAGE

section 7
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 16
  TEXT ~Typowe dane i usterki kineskopu delta~
  TEXT
  TEXT Kąt odchylania 90 stopni, wysokie napięcie 25 kV, napięcie ogniskujące
  TEXT około 4-5 kV, otworów maski około 400 tysięcy, przezroczystość maski
  TEXT około 15%.
  TEXT
  TEXT  - kolorowe obwódki w środku ekranu: zła zbieżność statyczna,
  TEXT  - obwódki tylko przy brzegach: zła zbieżność dynamiczna (regulacja,
  TEXT    brak prądu paraboli),
  TEXT  - plamy barw przy jednym dziale włączonym: zła czystość, namagnesowana
  TEXT    maska, przerwa pętli rozmagnesowującej lub pozystora,
  TEXT  - biel zabarwiona: rozregulowane napięcia siatek drugich i balans bieli,
  TEXT  - plamy po uderzeniu odbiornika: wygięta maska (nie do naprawy).
  TEXT
  TEXT Następcą kineskopu delta jest kineskop PIL z działami w rzędzie,
  TEXT w którym zbieżność dynamiczna daje sama cewka odchylająca.
  END_OF_PAGE
