# KINESKOP PIL: the in-line precision tube, its slotted mask and stripe screen, the
# self-converging yoke, the convergence magnets; compared with the delta tube.

section 1
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 16
  TEXT ~Kineskop PIL - działa w jednym rzędzie~
  TEXT
  TEXT Nazwa PIL to skrót od angielskiego "precision in-line": precyzyjny
  TEXT kineskop z działami w rzędzie. Trzy działa leżą obok siebie w jednej
  TEXT poziomej płaszczyźnie: czerwone, zielone (na osi szyjki) i niebieskie.
  TEXT
  TEXT Od kineskopu delta różni się w czterech sprawach:
  TEXT   - ~działa w rzędzie~ zamiast w trójkącie, zbudowane jako jeden zespół,
  TEXT   - ~maska szczelinowa~ z pionowymi szczelinami zamiast okrągłych otworów,
  TEXT   - luminofor w pionowych ~paskach~ zamiast kropek,
  TEXT   - ~samozbieżna cewka odchylająca~, której pole samo sprowadza trzy
  TEXT     strumienie w jeden punkt na całym ekranie.
  TEXT
  TEXT Dzięki temu odbiornik nie potrzebuje układów zbieżności dynamicznej
  TEXT ani kilkunastu regulatorów: kineskop i cewkę zestraja fabryka,
  TEXT a w serwisie ustawia się najwyżej kilka magnesów na szyjce.
  TEXT Kineskopy PIL wyparły kineskopy delta z odbiorników domowych.
  END_OF_PAGE

page 2
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 16
  TEXT ~Działa i strumienie~
  TEXT Prawy przycisk na części - opis; lewy na masce - strona o niej.
  MOVE_PEN 0, 0
  PICTURE KPDZIALA.CGV
  SET_VARIABLE 5=3
  SET_VARIABLE 6=3
  MOVE_PEN 40, 255
  TEXT szyjka od przodu
  MOVE_PEN 200, 255
  TEXT widok z góry
  MOVE_PEN 24, 300
  TEXT Wszystkie trzy działa mają wspólne siatki G1, G2 i elektrody
  TEXT ogniskujące: każda to jedna blaszka z trzema otworami. Osobne są tylko
  TEXT ~katody~, więc sygnały R, G, B podaje się na trzy katody. Zewnętrzne
  TEXT strumienie są lekko pochylone ku osi, tak że trzy strumienie
  TEXT przecinają się w szczelinie maski i padają na trzy sąsiednie paski.
  TEXT Szyjka jest cieńsza niż w kineskopie delta (około 29 mm zamiast 36 mm),
  TEXT więc odchylanie potrzebuje mniej mocy.
  END_OF_PAGE

section 3
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 16
  TEXT ~Maska szczelinowa i ekran paskowy~
  TEXT Prawy przycisk na szczelinie, mostku lub ekranie - opis.
  MOVE_PEN 0, 0
  PICTURE KPMASKA.CGV
  SET_COLOURS 0, 4
  FILLED_BAR 340, 70, 610, 270
  CALC_A 0
  REPEAT 9
    SET_COLOURS 4, 4
    FILLED_BAR 341+%A*30, 70, 348+%A*30, 270
    SET_COLOURS 2, 2
    FILLED_BAR 351+%A*30, 70, 358+%A*30, 270
    SET_COLOURS 1, 1
    FILLED_BAR 361+%A*30, 70, 368+%A*30, 270
    CALC_A %A+1
    WAIT 80
  END_REPEAT
  SET_COLOURS 0, 4
  MOVE_PEN 100, 280
  TEXT maska
  MOVE_PEN 360, 280
  TEXT paski luminoforu R G B
  MOVE_PEN 24, 310
  TEXT Szczeliny maski są pionowe, a co drugi rząd jest przesunięty o pół
  TEXT szczeliny; ~mostki~ między szczelinami trzymają blachę w całości.
  TEXT Za każdym rzędem szczelin leży trójka pasków: czerwony, zielony,
  TEXT niebieski. Między paskami ekran pokrywa ~czarna matryca~ z grafitu:
  TEXT pochłania światło z pokoju, więc obraz ma lepszy kontrast.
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
  TEXT pionowe kreski, które padają na środek pasków (zielony strumień):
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
  MOVE_PEN 24, 318
  TEXT Przezroczystość maski szczelinowej wynosi około 18-22% wobec 15%
  TEXT maski z okrągłymi otworami, a czarna matryca pozwala użyć jaśniejszego
  TEXT szkła ekranu: obraz PIL jest jaśniejszy przy tym samym prądzie.
  TEXT Do ekranu trafiają tylko elektrony przepuszczone przez maskę,
  TEXT pozostałe (ponad 3/4) grzeją ją - dlatego maskę robi się z blachy,
  TEXT która mało się rozszerza, a ramę mocuje sprężynami kompensującymi.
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
  TEXT przed ekranem i rozchodzą, a obraz czerwony i niebieski rozsuwają się.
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
  MOVE_PEN 24, 408
  TEXT Odstęp ekranu od łuku rośnie ku brzegom - tak rośnie i błąd.
  END_OF_PAGE

page 6
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 16
  TEXT ~Samozbieżna cewka odchylająca~
  TEXT Prawy przycisk na cewce lub polu - opis.
  MOVE_PEN 0, 0
  PICTURE KPCEWKA.CGV
  MOVE_PEN 70, 312
  TEXT cewki linii
  MOVE_PEN 390, 312
  TEXT cewki pola
  MOVE_PEN 24, 336
  TEXT Cewka nie ma pola jednorodnego, lecz celowo ~astygmatyczne~: pole linii
  TEXT ma kształt poduszki, pole pola - beczki. Dla strumieni leżących
  TEXT w jednym rzędzie takie pole działa jak słaba soczewka rozpraszająca,
  TEXT która rośnie z odchyleniem: przesuwa punkt przecięcia na ekran.
  TEXT Zbieżność zależy tylko od kształtu uzwojeń - stąd ~samozbieżność~.
  END_OF_PAGE

page 7
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 16
  TEXT ~Magnesy na szyjce~
  TEXT Prawy przycisk - opis; lewy na cewce lub magnesach - strona o nich.
  MOVE_PEN 0, 0
  PICTURE KPMAGNES.CGV
  SET_VARIABLE 1=6
  SET_VARIABLE 4=8
  SET_VARIABLE 5=8
  MOVE_PEN 24, 320
  TEXT Za cewką leżą trzy pary pierścieni magnetycznych. Obracając oba
  TEXT pierścienie pary razem, zmienia się kierunek przesunięcia, a rozchylając
  TEXT je - jego wielkość. Magnesy 2-biegunowe ustawiają ~czystość~, 4- i 6-
  TEXT biegunowe ~zbieżność statyczną~: na osi szyjki ich pole znika, więc
  TEXT strumień zielony stoi, a poruszają się tylko czerwony i niebieski.
  TEXT Po ustawieniu pierścienie zabezpiecza się farbą lub pierścieniem.
  END_OF_PAGE

page 8
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 16
  TEXT ~Ustawianie zbieżności statycznej~
  TEXT
  TEXT Przy obrazie siatki z generatora patrzy się na środek ekranu.
  TEXT Najpierw magnesy 4-biegunowe sprowadzają czerwony i niebieski
  TEXT do siebie (powstaje purpura), potem 6-biegunowe nakładają tę
  TEXT purpurę na zieleń - obraz staje się biały.
  CALC_A 0
  REPEAT 9
    SET_COLOURS 7, 7
    FILLED_BAR 60, 150, 600, 330
    SET_COLOURS 2, 2
    CIRCLE 360, 240, 40
    SET_COLOURS 4, 4
    CIRCLE 280+%A*5, 210+%A*2, 40
    SET_COLOURS 1, 1
    CIRCLE 440-%A*5, 250-%A*2, 40
    WAIT 250
    CALC_A %A+1
  END_REPEAT
  WAIT 500
  CALC_A 0
  REPEAT 9
    SET_COLOURS 7, 7
    FILLED_BAR 60, 150, 600, 330
    SET_COLOURS 2, 2
    CIRCLE 360, 240, 40
    SET_COLOURS 5, 5
    CIRCLE 320+%A*5, 228+%A*1.5, 40
    CIRCLE 320+%A*5, 229+%A*1.5, 40
    WAIT 250
    CALC_A %A+1
  END_REPEAT
  SET_COLOURS 15, 15
  CIRCLE 360, 240, 40
  CIRCLE 360, 240, 39
  SET_COLOURS 0, 4
  MOVE_PEN 420, 240
  TEXT biel: zbieżność dobra
  MOVE_PEN 24, 345
  TEXT W kineskopie delta każdy strumień ma osobny magnes, a po środku trzeba
  TEXT jeszcze ustawiać brzegi. W PIL, gdy środek jest zbieżny, brzegi są
  TEXT zbieżne same; resztkowy błąd (do około 1 mm w rogach) wyrównuje
  TEXT fabryka pochyleniem cewki na klinach.
  END_OF_PAGE

section 9
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 16
  TEXT ~Kineskop PIL i kineskop delta~
  TEXT
  TEXT                        delta                   PIL
  TEXT Działa                 w trójkącie, osobne     w rzędzie, wspólne
  TEXT Maska                  okrągłe otwory          pionowe szczeliny
  TEXT Luminofor              kropki (triady)         paski
  TEXT Przezroczystość maski  około 15%               około 20%
  TEXT Szyjka                 36 mm                   29 mm
  TEXT Zbieżność dynamiczna   osobny układ,           cewka samozbieżna,
  TEXT                        kilkanaście regulatorów bez regulatorów
  TEXT Zbieżność statyczna    4 magnesy               magnesy 4- i 6-biegunowe
  TEXT Siatki drugie          trzy osobne             jedna wspólna
  TEXT
  TEXT Kineskop delta daje nieco ostrzejszą plamkę w rogach ekranu, bo jego
  TEXT pole odchylające jest jednorodne. W PIL pole astygmatyczne wydłuża
  TEXT plamkę w rogach; działo ma więc soczewki o niekołowych otworach, które
  TEXT wstępnie ją zniekształcają w drugą stronę.
  END_OF_PAGE

page 10
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 16
  TEXT ~Typowe dane i regulacje~
  TEXT
  TEXT Przekątna 51-66 cm, kąt odchylania 90 lub 110 stopni, anoda 24-27 kV,
  TEXT napięcie ogniskujące (wspólne) około 5-8 kV, siatka druga 400-800 V,
  TEXT żarzenie 6,3 V, podziałka pasków (jedna trójka) około 0,8 mm.
  TEXT
  TEXT Siatka druga i elektroda ogniskująca są wspólne, więc osobno dla
  TEXT każdego koloru nie da się ich ustawić. ~Balans bieli~ ustawia się:
  TEXT   - w czerni - napięciem stałym na każdej katodzie (regulatory
  TEXT     w stopniach końcowych R, G, B), tak aby trzy działa zatykały się
  TEXT     przy tym samym poziomie sygnału,
  TEXT   - w bieli - wzmocnieniem tych stopni.
  TEXT Wspólny regulator siatki drugiej (na transformatorze linii) ustawia
  TEXT napięcie zatkania wszystkich dział naraz.
  TEXT
  TEXT Kineskop i cewkę dostarcza się jako zestaw: cewka jest ustawiona
  TEXT i przyklejona w fabryce. Nie wolno jej przesuwać ani obracać bez
  TEXT potrzeby - zbieżności na brzegach nie przywróci się potem łatwo.
  END_OF_PAGE

page 11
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
  TEXT  - zabarwiony cały ekran przy jednym dziale włączonym: przestawione
  TEXT    magnesy czystości,
  TEXT  - brak jednego koloru: przerwa katody lub stopnia końcowego tej barwy,
  TEXT  - jeden kolor bardzo jasny, z liniami powrotu: zwarcie katody
  TEXT    z siatką pierwszą w tym dziale (siatka jest wspólna, więc zwarcie
  TEXT    wpływa i na pozostałe barwy),
  TEXT  - trwałe plamy po uderzeniu: wygięta maska - do wymiany kineskop.
  TEXT
  TEXT Przed wymianą kineskopu sprawdź stopnie końcowe R, G, B: usterkę
  TEXT jednego koloru częściej daje tranzystor niż działo.
  END_OF_PAGE
