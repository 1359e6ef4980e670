# KINESKOPY: the picture tube, its gun, focusing, screen and high voltage.

section 1
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 16
  TEXT ~Kineskop~
  TEXT
  TEXT Kineskop to lampa elektronowa, w której ~strumień elektronów~ rysuje
  TEXT obraz na ekranie pokrytym ~luminoforem~. Bańka ze szkła jest
  TEXT opróżniona z powietrza; ciśnienie atmosfery naciska na ekran siłą kilku
  TEXT ton, dlatego szkło ekranu jest grube, a kineskop ma opaskę ochronną.
  TEXT
  TEXT Główne części:
  TEXT   - ~działo elektronowe~ w szyjce: wytwarza, steruje i ogniskuje
  TEXT     strumień,
  TEXT   - ~cewki odchylające~ na szyjce: przesuwają strumień po ekranie
  TEXT     linia po linii,
  TEXT   - stożek z warstwą grafitu i gniazdem anody,
  TEXT   - ekran z luminoforem i cienką warstwą aluminium.
  TEXT
  TEXT Wielkość kineskopu podaje się przekątną ekranu (np. 51 cm, 61 cm),
  TEXT a kąt odchylania to 90 lub 110 stopni: im większy, tym krótszy
  TEXT kineskop, ale tym większej mocy potrzebuje odchylanie.
  END_OF_PAGE

page 2
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 16
  TEXT ~Budowa kineskopu monochromatycznego~
  TEXT Prawy przycisk na części - opis; lewy na dziale - strona o nim.
  MOVE_PEN 0, 0
  PICTURE KSPRZEKR.CGV
  SET_VARIABLE 4=3
  SET_VARIABLE 1=5
  MOVE_PEN 24, 330
  TEXT Warstwa grafitu wewnątrz stożka łączy się z anodą, warstwa zewnętrzna
  TEXT z masą. Szkło między nimi tworzy kondensator (około 1-2 nF), który
  TEXT filtruje wysokie napięcie - i długo trzyma ładunek po wyłączeniu.
  TEXT Przed pracą przy kineskopie rozładuj anodę do masy!
  END_OF_PAGE

section 3
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 16
  TEXT ~Działo elektronowe~
  TEXT Prawy przycisk na elektrodzie - opis.
  MOVE_PEN 0, 0
  PICTURE KSDZIALO.CGV
  MOVE_PEN 24, 260
  TEXT Rozgrzana ~katoda~ emituje elektrony. ~Siatka pierwsza~ ma napięcie
  TEXT ujemne względem katody i steruje prądem strumienia: przy napięciu
  TEXT zatkania (-40 do -100 V) obraz jest czarny. Sygnał wizji podaje się
  TEXT zwykle na katodę: gdy jej napięcie spada, prąd i jasność rosną.
  TEXT Siatka druga przyspiesza elektrony, elektroda ogniskująca i anoda
  TEXT tworzą ~soczewkę elektronową~, która skupia strumień w małą plamkę
  TEXT na ekranie. Jej średnica decyduje o ostrości obrazu.
  END_OF_PAGE

page 4
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 16
  TEXT ~Charakterystyka sterowania~
  TEXT
  TEXT Prąd strumienia nie rośnie liniowo z napięciem sterującym:
  TEXT I = k * (Ugk - Uz)^2,5 w przybliżeniu (Uz - napięcie zatkania).
  TEXT Ta nieliniowość (gamma kineskopu, około 2,2-2,8) jest wyrównana
  TEXT w kamerze, która wstępnie zniekształca sygnał odwrotnie.
  LINE 100, 360, 560, 360
  LINE 100, 360, 100, 130
  CALC_A 0
  CALC_B 360
  REPEAT 90
    CALC_A %A+1
    CALC_C 360-220*(%A/90)^2.5
    LINE 95+%A*5, %B, 100+%A*5, %C
    CALC_B %C
  END_REPEAT
  MOVE_PEN 60, 366
  TEXT Uz = -80 V               napięcie siatka-katoda               0 V
  MOVE_PEN 108, 130
  TEXT prąd strumienia
  END_OF_PAGE

section 5
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 16
  TEXT ~Ekran i luminofor~
  TEXT
  TEXT ~Luminofor~ to warstwa proszku, który świeci pod uderzeniami elektronów.
  TEXT W kineskopie monochromatycznym jest to mieszanka luminoforu niebieskiego
  TEXT i żółtego, dająca biel. Poświata trwa krótko (ułamek milisekundy),
  TEXT tak aby ruchomy obraz się nie smużył.
  TEXT
  TEXT Od strony działa luminofor pokrywa cienka ~warstwa aluminium~: elektrony
  TEXT przez nią przechodzą, a ona odbija światło do przodu (jaśniejszy obraz),
  TEXT odprowadza ładunek do anody i chroni luminofor przed jonami.
  TEXT Starsze kineskopy bez aluminium miały ~pułapkę jonową~ - magnes na
  TEXT szyjce, bez którego jony wypalały w środku ekranu brązową plamę.
  TEXT
  TEXT Szkło ekranu jest przyciemnione (przepuszcza 40-60% światła): światło
  TEXT z pokoju przechodzi przez nie dwa razy, a światło luminoforu raz,
  TEXT więc kontrast rośnie. Stała, jasna ~plamka~ w środku ekranu po
  TEXT wyłączeniu to strumień, który nie zdążył zgasnąć, gdy odchylanie już
  TEXT stanęło; odbiornik ma układ, który wtedy szybko ją gasi.
  END_OF_PAGE

page 6
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 16
  TEXT ~Wysokie napięcie~
  TEXT
  TEXT Anoda kineskopu monochromatycznego potrzebuje 14-18 kV, kolorowego
  TEXT 22-27 kV. Daje je ~transformator linii~: w czasie powrotu linii
  TEXT na jego uzwojeniu powstaje impuls, który dioda wysokiego napięcia
  TEXT (lub ~powielacz~ napięcia) prostuje. Kondensatorem filtru jest sam
  TEXT kineskop. Impulsy powrotu trwają około 12 mikrosekund:
  CALC_A 0
  REPEAT 4
    LINE 60+%A*140, 300, 170+%A*140, 300
    CALC_A %A+1
  END_REPEAT
  LINE 170, 300, 185, 150
  LINE 185, 150, 200, 300
  LINE 310, 300, 325, 150
  LINE 325, 150, 340, 300
  LINE 450, 300, 465, 150
  LINE 465, 150, 480, 300
  LINE 590, 300, 605, 150
  LINE 605, 150, 620, 300
  MOVE_PEN 200, 130
  TEXT impulsy powrotu linii, co 64 mikrosekundy
  MOVE_PEN 24, 320
  TEXT Prąd anody zmienia się z jasnością obrazu. Gdy źródło ma za duży opór
  TEXT wewnętrzny, napięcie spada przy jasnym obrazie i obraz "puchnie".
  TEXT Za wysokie napięcie (np. uszkodzony układ stabilizacji) zwiększa
  TEXT promieniowanie X; odbiornik ma wtedy zabezpieczenie, które wyłącza
  TEXT odchylanie linii.
  END_OF_PAGE

section 7
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 16
  TEXT ~Typowe napięcia kineskopu monochromatycznego~
  TEXT
  TEXT Żarnik                     6,3 V lub 12 V, prąd 0,3-0,6 A
  TEXT Katoda (sygnał wizji)      +40 do +140 V
  TEXT Siatka pierwsza G1         0 V (sygnał na katodzie)
  TEXT Siatka druga G2            300-700 V
  TEXT Elektroda ogniskująca G3   0-500 V
  TEXT Anoda                      14-18 kV
  TEXT Prąd strumienia            średnio 0,1-0,3 mA
  TEXT
  TEXT Napięcie siatki drugiej ustawia się regulatorem na transformatorze
  TEXT linii lub w zasilaczu: od niego zależy napięcie zatkania, więc zakres
  TEXT regulacji jasności. Napięcie ogniskujące ustawia się na najostrzejszy
  TEXT obraz w środku i na brzegach ekranu.
  TEXT
  TEXT Przy pomiarach pamiętaj: wysokie napięcie mierzy się tylko sondą
  TEXT wysokonapięciową, a anodę przed wyjęciem kabla rozładowuje się
  TEXT przewodem do masy (do warstwy grafitu na stożku).
  END_OF_PAGE

page 8
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 16
  TEXT ~Uszkodzenia kineskopu~
  TEXT
  TEXT  - obraz ciemny, jasne partie "ciągną się" w prawo, bez połysku:
  TEXT    utrata emisji katody (stary kineskop); pomaga czasem lekkie
  TEXT    podniesienie napięcia żarzenia,
  TEXT  - brak obrazu, brak świecenia szyjki: przerwa żarnika,
  TEXT  - obraz bardzo jasny, z liniami powrotu, bez regulacji jasności:
  TEXT    zwarcie katody z siatką pierwszą,
  TEXT  - obraz blady, jasność zmienia się z treścią: upływ żarnik-katoda,
  TEXT  - obraz nieostry mimo regulacji: uszkodzona elektroda ogniskująca
  TEXT    lub jej napięcie,
  TEXT  - brązowa plama wypalona w środku ekranu: jony (kineskop bez
  TEXT    pułapki jonowej) albo długa stała plamka,
  TEXT  - błyski i trzaski w kineskopie: przeskoki wysokiego napięcia,
  TEXT    wilgoć lub kurz przy gnieździe anody,
  TEXT  - ekran świeci słabo w całości, niebieska poświata w szyjce: kineskop
  TEXT    zapowietrzony - do wymiany.
  END_OF_PAGE
