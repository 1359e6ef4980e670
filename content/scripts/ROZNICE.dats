# RÓŻNICE: how a colour receiver differs from a monochrome one.

section 1
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 16
  TEXT ~Czym różni się odbiornik kolorowy od monochromatycznego?~
  TEXT
  TEXT Odbiornik kolorowy ma te same bloki co monochromatyczny: głowicę w.cz.,
  TEXT wzmacniacz p.cz., detektor wizji, tor fonii, separator synchronizacji
  TEXT i układy odchylania. Dochodzą do nich nowe układy:
  TEXT
  TEXT   - ~tor chrominancji~ i ~dekoder koloru~, które odzyskują informację
  TEXT     o barwie z podnośnej koloru,
  TEXT   - ~matryca~, która z luminancji i sygnałów różnicowych oblicza
  TEXT     sygnały R, G i B,
  TEXT   - ~kineskop kolorowy~ z trzema działami i maską,
  TEXT   - układy ~zbieżności~, czystości koloru i rozmagnesowania.
  TEXT
  TEXT Telewizja kolorowa jest ~kompatybilna~: odbiornik monochromatyczny
  TEXT pokazuje audycję kolorową jako czarno-białą, a odbiornik kolorowy
  TEXT pokazuje audycję czarno-białą bez barw. Dlatego sygnał kolorowy
  TEXT składa się z sygnału jasności Y, takiego jak w telewizji czarno-białej,
  TEXT i dodanego do niego sygnału chrominancji C.
  TEXT
  TEXT Na następnej stronie zobaczysz schemat blokowy odbiornika kolorowego.
  END_OF_PAGE

page 2
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 16
  TEXT ~Schemat blokowy odbiornika kolorowego~
  TEXT Prawy przycisk na bloku - opis; lewy na torze Y, torze C lub kineskopie
  TEXT - przejście do strony o nim.
  MOVE_PEN 0, 0
  PICTURE RZBLOK.CGV
  SET_VARIABLE 4=3
  SET_VARIABLE 5=4
  SET_VARIABLE 8=6
  SET_VARIABLE 9=7
  MOVE_PEN 62, 133
  TEXT GŁOWICA
  MOVE_PEN 185, 133
  TEXT P.CZ.
  MOVE_PEN 283, 133
  TEXT DETEKTOR
  MOVE_PEN 425, 101
  TEXT TOR Y
  MOVE_PEN 425, 165
  TEXT TOR C
  MOVE_PEN 527, 101
  TEXT MATRYCA
  MOVE_PEN 527, 165
  TEXT DEKODER
  MOVE_PEN 185, 241
  TEXT FONIA
  MOVE_PEN 283, 241
  TEXT SYNCHR.
  MOVE_PEN 397, 241
  TEXT ODCHYL.
  MOVE_PEN 397, 301
  TEXT ZBIEŻN.
  MOVE_PEN 514, 200
  TEXT R-Y B-Y
  MOVE_PEN 24, 350
  TEXT Wspólna część (głowica, p.cz., detektor) jest taka jak w odbiorniku
  TEXT monochromatycznym, ale jej pasmo i charakterystyka fazowa muszą
  TEXT przenieść podnośną koloru bez zniekształceń. Za detektorem sygnał
  TEXT dzieli się na tor luminancji i tor chrominancji.
  END_OF_PAGE

section 3
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 16
  TEXT ~Sygnał luminancji Y~
  TEXT
  TEXT Sygnał luminancji niesie jasność obrazu. Kamera daje trzy sygnały
  TEXT R, G i B, a nadajnik tworzy z nich:
  TEXT            ~Y = 0,30 R + 0,59 G + 0,11 B~
  TEXT Współczynniki odpowiadają czułości oka: zieleń wydaje się najjaśniejsza,
  TEXT błękit najciemniejszy. Poniżej poziomy Y dla pasów barwnych (biały,
  TEXT żółty, błękitny, zielony, purpurowy, czerwony, niebieski, czarny):
  LINE 60, 340, 600, 340
  LINE 60, 140, 60, 340
  LINE 60, 160, 127, 160
  LINE 127, 160, 127, 180
  LINE 127, 180, 195, 180
  LINE 195, 180, 195, 214
  LINE 195, 214, 262, 214
  LINE 262, 214, 262, 234
  LINE 262, 234, 330, 234
  LINE 330, 234, 330, 266
  LINE 330, 266, 397, 266
  LINE 397, 266, 397, 286
  LINE 397, 286, 465, 286
  LINE 465, 286, 465, 320
  LINE 465, 320, 532, 320
  LINE 532, 320, 532, 340
  MOVE_PEN 16, 153
  TEXT 1,0
  MOVE_PEN 16, 333
  TEXT 0
  MOVE_PEN 24, 360
  TEXT Tor luminancji odbiornika kolorowego jest prawie taki sam jak tor wizji
  TEXT odbiornika czarno-białego; więcej o nim w temacie TOR LUMINANCJI.
  END_OF_PAGE

page 4
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 16
  TEXT ~Sygnał chrominancji C~
  TEXT
  TEXT Informacja o barwie jest przesyłana na ~podnośnej koloru~, w systemie
  TEXT PAL o częstotliwości 4,43 MHz, w górnej części pasma wizji. Podnośna
  TEXT jest zmodulowana sygnałami różnicowymi R-Y i B-Y: jej amplituda mówi
  TEXT o nasyceniu barwy, a faza o odcieniu. Na białym, szarym i czarnym
  TEXT polu obrazu sygnały różnicowe są równe zeru i podnośnej nie ma.
  TEXT
  TEXT Linia obrazu z pasem barwnym: podnośna nałożona na poziom luminancji.
  LINE 40, 250, 160, 250
  CALC_A 0
  CALC_B 250
  REPEAT 120
    CALC_C 220-SIN(%A*0.8)*30
    LINE 160+%A*2, %B, 162+%A*2, %C
    CALC_B %C
    CALC_A %A+1
  END_REPEAT
  LINE 400, %B, 400, 280
  LINE 400, 280, 600, 280
  MOVE_PEN 60, 300
  TEXT szary
  MOVE_PEN 220, 300
  TEXT barwa nasycona
  MOVE_PEN 470, 300
  TEXT szary ciemny
  MOVE_PEN 24, 350
  TEXT W odbiorniku ~filtr pasmowy~ wydziela podnośną (pasmo około 4,43 MHz
  TEXT +-1 MHz) i kieruje ją do ~dekodera koloru~. Tor luminancji tę samą
  TEXT podnośną tłumi pułapką, aby nie rysowała na ekranie drobnej siatki.
  END_OF_PAGE

section 5
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 16
  TEXT ~Dekoder i matryca~
  TEXT
  TEXT Dekoder odzyskuje z podnośnej dwa ~sygnały różnicowe~: R-Y i B-Y.
  TEXT Trzeci, G-Y, nie jest przesyłany, bo matryca oblicza go z dwóch
  TEXT pozostałych:
  TEXT            ~G-Y = -0,51 (R-Y) - 0,19 (B-Y)~
  TEXT Dodanie sygnału Y do każdego sygnału różnicowego daje R, G i B:
  TEXT            (R-Y) + Y = R,   (G-Y) + Y = G,   (B-Y) + Y = B.
  TEXT
  TEXT Matrycę buduje się z rezystorów i tranzystorów. W wielu odbiornikach
  TEXT sygnały różnicowe podaje się na siatki pierwsze kineskopu, a sygnał -Y
  TEXT na jego katody; wtedy kineskop sam odejmuje napięcia i jest matrycą.
  TEXT Nowsze odbiorniki mają matrycę RGB i trzy ~wzmacniacze końcowe~,
  TEXT które sterują katodami napięciem o amplitudzie 80-120 V.
  TEXT
  TEXT Dekoder zawiera też ~wyłącznik koloru~: gdy sygnału synchronizacji
  TEXT koloru (burstu) nie ma albo jest zbyt słaby, dekoder zostaje wyłączony
  TEXT i odbiornik pokazuje obraz czarno-biały bez kolorowego szumu.
  TEXT
  TEXT Odbiornik przystosowany do systemów PAL i SECAM ma dwa dekodery albo
  TEXT jeden układ scalony, który sam rozpoznaje system nadawanego sygnału.
  END_OF_PAGE

page 6
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 16
  TEXT ~Kineskop monochromatyczny i kolorowy~
  TEXT Prawy przycisk na części rysunku - opis.
  MOVE_PEN 0, 0
  PICTURE RZPOROWN.CGV
  MOVE_PEN 56, 70
  TEXT monochromatyczny
  MOVE_PEN 360, 70
  TEXT kolorowy
  MOVE_PEN 24, 345
  TEXT Kineskop monochromatyczny ma jedno działo i ekran pokryty jednolitą
  TEXT warstwą białego luminoforu. Kolorowy ma trzy działa, a ekran z triadami
  TEXT lub paskami luminoforów trzech barw; maska przed ekranem sprawia, że
  TEXT strumień każdego działa trafia tylko w luminofor swojego koloru.
  END_OF_PAGE

section 7
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 16
  TEXT ~Zbieżność, czystość koloru i rozmagnesowanie~
  TEXT
  TEXT Trzy strumienie elektronów muszą trafiać w ten sam punkt ekranu.
  TEXT Tę ich własność nazywa się ~zbieżnością~. Przy złej zbieżności biała
  TEXT linia rozpada się na trzy kolorowe:
  CALC_A 0
  REPEAT 3
    LINE 80+%A*6, 130+%A*5, 80+%A*6, 250+%A*5
    LINE 40+%A*6, 190+%A*5, 160+%A*6, 190+%A*5
    WAIT 300
    CALC_A %A+1
  END_REPEAT
  LINE 400, 130, 400, 250
  LINE 340, 190, 460, 190
  MOVE_PEN 40, 260
  TEXT zła zbieżność
  MOVE_PEN 340, 260
  TEXT dobra zbieżność
  MOVE_PEN 24, 290
  TEXT ~Czystość koloru~ oznacza, że strumień działa trafia tylko w luminofor
  TEXT swojej barwy. Psuje ją pole magnetyczne: Ziemi, głośnika, magnesu.
  TEXT Maska namagnesowana przez takie pole daje na ekranie barwne plamy.
  TEXT Dlatego odbiornik kolorowy ma ~pętlę rozmagnesowującą~ wokół stożka
  TEXT kineskopu: po włączeniu płynie przez nią prąd przemienny malejący
  TEXT do zera w ciągu kilku sekund. Ustawianie zbieżności i czystości jest
  TEXT w kineskopie delta trudne, w kineskopie PIL znacznie prostsze.
  END_OF_PAGE

page 8
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 16
  TEXT ~Typowe wartości~
  TEXT
  TEXT                            monochromatyczny    kolorowy
  TEXT Wysokie napięcie anody     14-18 kV            22-27 kV
  TEXT Prąd strumienia (suma)     do 0,3 mA           do 1,5 mA
  TEXT Napięcie ogniskowania      0-500 V             4-8 kV
  TEXT Kąt odchylania             90-110 stopni       90-110 stopni
  TEXT Pobór mocy odbiornika      40-80 W             70-150 W
  TEXT Pasmo toru wizji           do 5-6 MHz          Y do 5 MHz, C 4,43 +-1 MHz
  TEXT
  TEXT Większa moc i wyższe napięcie kineskopu kolorowego wymagają mocniejszego
  TEXT zasilacza i ~powielacza napięcia~ lub transformatora z diodami wysokiego
  TEXT napięcia. Wyższe napięcie daje też więcej promieniowania X, dlatego
  TEXT odbiornik ma układ ograniczający wysokie napięcie.
  TEXT
  TEXT Odbiornik kolorowy ma więcej regulacji: oprócz jasności i kontrastu
  TEXT także ~nasycenie~ koloru, a w systemie NTSC również odcień. Serwisant
  TEXT ustawia balans bieli: napięcia zatkania i wzmocnienia trzech dział tak,
  TEXT aby szary obraz nie miał zabarwienia w całym zakresie jasności.
  END_OF_PAGE

section 9
  CLEAR_PAGE
  SET_COLOURS 0, 4
  MOVE_PEN 24, 16
  TEXT ~Co widać na ekranie, gdy coś zawiedzie?~
  TEXT
  TEXT  - obraz czarno-biały przy audycji kolorowej: uszkodzony tor
  TEXT    chrominancji, generator podnośnej lub wyłącznik koloru (albo
  TEXT    zbyt słaby sygnał z anteny, przy którym dekoder wyłącza się sam),
  TEXT  - cały obraz zabarwiony jedną barwą: uszkodzony wzmacniacz końcowy
  TEXT    lub działo jednego koloru, rozregulowany balans bieli,
  TEXT  - brak jednej barwy (np. brak czerwieni, obraz błękitny): przerwa
  TEXT    w torze R lub brak emisji katody czerwonej,
  TEXT  - kolorowe obwódki przy krawędziach: zła ~zbieżność~,
  TEXT  - barwne plamy w rogach ekranu: namagnesowana maska, uszkodzona
  TEXT    pętla rozmagnesowująca lub jej termistor,
  TEXT  - barwy przesunięte względem konturów: uszkodzona linia opóźniająca
  TEXT    toru luminancji,
  TEXT  - drobna siatka na kolorowych polach: nieodstrojona pułapka
  TEXT    podnośnej w torze Y.
  TEXT
  TEXT Pamiętaj: gdy obraz czarno-biały jest dobry, uszkodzenie leży
  TEXT w układach, które ma tylko odbiornik kolorowy.
  END_OF_PAGE
