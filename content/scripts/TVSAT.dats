# TV SATELITARNA: satellite television - the geostationary orbit, the dish, the LNB,
# the 10.7-12.75 GHz bands, the receiver and the FM video signal.

section 1
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 14
  TEXT ~TELEWIZJA SATELITARNA~ - nadajnik 36 000 km nad Ziemią
  MOVE_PEN 20, 50
  PICTURE SATTOR.CGV
  SET_VARIABLE 1=2
  SET_VARIABLE 3=3
  SET_VARIABLE 4=4
  SET_VARIABLE 5=7
  MOVE_PEN 444, 292
  TEXT tuner
  MOVE_PEN 24, 340
  TEXT Stacja naziemna wysyła program w górę; ~satelita~ odbiera go, zmienia
  TEXT częstotliwość, wzmacnia i nadaje w dół na pół kontynentu. Widz
  TEXT odbiera go ~anteną paraboliczną~ z konwerterem i tunerem.
  TEXT Prawy przycisk na rysunku: opisy, lewy: strony o częściach toru.
  END_OF_PAGE

section 2
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 14
  TEXT ~Orbita geostacjonarna~
  CIRCLE 200, 200, 40
  CIRCLE 200, 200, 150
  FILLED_ELLIPSE 350, 200, 8, 8
  LINE 200, 200, 350, 200
  MOVE_PEN 176, 194
  TEXT Ziemia
  MOVE_PEN 236, 206
  TEXT 42 000 km
  MOVE_PEN 318, 176
  TEXT satelita
  MOVE_PEN 24, 360
  TEXT Na wysokości ok. ~35 800 km~ nad równikiem satelita obiega Ziemię
  TEXT w ciągu doby, tak samo jak Ziemia się obraca - dla widza stoi w
  TEXT miejscu, więc antena jest ustawiona na stałe. Pozycje podaje się
  TEXT w stopniach długości geograficznej, np. 19,2 st. E.
  MOVE_PEN 400, 60
  TEXT W Polsce antenę kieruje
  TEXT się na południe, pod
  TEXT kątem ok. 25-30 stopni
  TEXT nad horyzontem. Droga
  TEXT sygnału w jedną stronę
  TEXT trwa ok. 0,12 s.
  TEXT
  TEXT Satelita bierze energię
  TEXT z baterii słonecznych;
  TEXT moc nadajnika jednego
  TEXT kanału to kilkadziesiąt
  TEXT do stu kilkudziesięciu W.
  END_OF_PAGE

section 3
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 14
  TEXT ~Antena paraboliczna~ - czasza skupia fale w ognisku
  # a parabola y^2 = 4 f x, and parallel rays reflected to the focus
  CALC_A -10
  CALC_B 0
  REPEAT 20
    CALC_C (%A*10)*(%A*10)/200
    CALC_D ((%A+1)*10)*((%A+1)*10)/200
    LINE 100+%C, 200+%A*10, 100+%D, 210+%A*10
    CALC_A %A+1
  END_REPEAT
  CALC_A -4
  REPEAT 9
    CALC_C (%A*20)*(%A*20)/200
    LINE 440, 200+%A*20, 100+%C, 200+%A*20
    LINE 100+%C, 200+%A*20, 150, 200
    CALC_A %A+1
  END_REPEAT
  FILLED_BAR 144, 194, 156, 206
  MOVE_PEN 160, 210
  TEXT ognisko (LNB)
  MOVE_PEN 330, 110
  TEXT fale z satelity
  MOVE_PEN 24, 320
  TEXT Sygnał z satelity jest bardzo słaby. ~Czasza~ zbiera go z dużej
  TEXT powierzchni i odbija do ~ogniska~, gdzie stoi konwerter. Zysk
  TEXT czaszy 60 cm przy 11 GHz to ok. 35 dBi, a wiązka ma szerokość
  TEXT ok. 3 stopni - antenę trzeba ustawić bardzo dokładnie. Czasze
  TEXT "offsetowe" to wycinek paraboli: konwerter nie zasłania wiązki.
  END_OF_PAGE

section 4
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 14
  TEXT ~Konwerter LNB~ - pierwszy i najważniejszy stopień
  MOVE_PEN 20, 80
  PICTURE SATLNB.CGV
  MOVE_PEN 372, 124
  TEXT do tunera (kabel)
  MOVE_PEN 24, 260
  TEXT W kablu nie da się przesłać 11 GHz - konwerter przy antenie
  TEXT wzmacnia sygnał i ~przemienia~ go na pierwszą p.cz. 950-2150 MHz:
  TEXT   f p.cz. = f sygnału - f oscylatora.
  TEXT Przykład: 11 494 MHz - 9 750 MHz = 1 744 MHz.
  TEXT Parametrem konwertera jest ~współczynnik szumów~ (dziś poniżej 1 dB):
  TEXT każdy dB szumu tutaj psuje obraz bardziej niż w dalszych blokach.
  TEXT Tuner zasila konwerter przez kabel napięciem 13 lub 18 V (wybór
  TEXT ~polaryzacji~ V lub H), a ton 22 kHz przełącza zakres pasma.
  END_OF_PAGE

page 5
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 14
  TEXT ~Zakresy 10,7-12,75 GHz~
  # 273 pixels a gigahertz from 10,7 GHz at x 40
  LINE 40, 160, 600, 160
  LINE 40, 156, 40, 164
  LINE 122, 156, 122, 164
  LINE 259, 156, 259, 164
  LINE 395, 156, 395, 164
  LINE 532, 156, 532, 164
  LINE 600, 156, 600, 164
  MOVE_PEN 24, 170
  TEXT 10,7
  MOVE_PEN 106, 170
  TEXT 11,0
  MOVE_PEN 243, 170
  TEXT 11,5
  MOVE_PEN 379, 170
  TEXT 12,0
  MOVE_PEN 516, 170
  TEXT 12,5
  MOVE_PEN 576, 170
  TEXT 12,75
  SET_COLOURS 1, 4
  FILLED_BAR 40, 110, 313, 150
  SET_COLOURS 4, 4
  FILLED_BAR 313, 110, 532, 150
  SET_COLOURS 2, 4
  FILLED_BAR 532, 110, 600, 150
  SET_COLOURS 0, 4
  LINE 313, 60, 313, 200
  MOVE_PEN 48, 90
  TEXT pasmo FSS
  MOVE_PEN 324, 90
  TEXT pasmo DBS
  MOVE_PEN 536, 90
  TEXT Telecom
  MOVE_PEN 100, 60
  TEXT zakres dolny
  MOVE_PEN 370, 60
  TEXT zakres górny
  MOVE_PEN 290, 186
  TEXT 11,7 GHz
  MOVE_PEN 24, 210
  TEXT Pasmo dzieli się na ~zakres dolny~ 10,7-11,7 GHz (oscylator 9,75 GHz)
  TEXT i ~zakres górny~ 11,7-12,75 GHz (oscylator 10,6 GHz). Konwerter
  TEXT uniwersalny ma oba oscylatory i przełącza je tonem 22 kHz.
  TEXT Na tej samej częstotliwości mogą nadawać dwa kanały o różnej
  TEXT ~polaryzacji~ (pionowej i poziomej lub kołowej) - tak podwaja się
  TEXT liczbę kanałów. Kanał analogowy zajmuje ok. 27-36 MHz.
  TEXT Deszcz tłumi fale 11 GHz: przy ulewie obraz może zaniknąć.
  END_OF_PAGE

section 6
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 14
  TEXT ~Wizja z modulacją FM~
  # a frequency-modulated carrier: the phase grows faster where the signal is higher
  CALC_A 0
  CALC_B 0
  CALC_C 120
  REPEAT 140
    CALC_B %B+0.5+0.35*SIN(%A/22)
    CALC_D 120-40*SIN(%B)
    LINE 40+%A*4, %C, 44+%A*4, %D
    CALC_C %D
    CALC_A %A+1
  END_REPEAT
  CALC_A 0
  REPEAT 70
    LINE 40+%A*8, 230-30*SIN(%A/11), 48+%A*8, 230-30*SIN((%A+1)/11)
    CALC_A %A+1
  END_REPEAT
  MOVE_PEN 40, 270
  TEXT sygnał wizji (u dołu) i nośna FM: im wyższy sygnał, tym gęściej
  MOVE_PEN 24, 300
  TEXT Naziemna telewizja moduluje wizję w amplitudzie (AM), satelitarna
  TEXT analogowa - w częstotliwości (~FM~), z dewiacją ok. 13-16 MHz/V.
  TEXT FM potrzebuje szerszego kanału, ale znosi słaby sygnał: przy
  TEXT stosunku nośnej do szumu powyżej progu (ok. 8-10 dB) obraz jest
  TEXT czysty. Poniżej progu pojawiają się nagle białe i czarne kreski
  TEXT ("rybki") - znak, że antena jest za mała lub źle ustawiona.
  END_OF_PAGE

section 7
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 14
  TEXT ~Tuner satelitarny~
  CALC_A 0
  REPEAT 5
    RECTANGLE 30+%A*120, 70, 130+%A*120, 110
    LINE 130+%A*120, 90, 150+%A*120, 90
    CALC_A %A+1
  END_REPEAT
  MOVE_PEN 36, 84
  TEXT Tuner
  MOVE_PEN 156, 84
  TEXT p.cz. 480
  MOVE_PEN 276, 84
  TEXT Dem. FM
  MOVE_PEN 396, 84
  TEXT Deemfaza
  MOVE_PEN 516, 84
  TEXT Modulator
  MOVE_PEN 24, 140
  TEXT Tuner wybiera kanał z pasma 950-2150 MHz i przemienia go na drugą
  TEXT p.cz. (zwykle 479,5 MHz). ~Demodulator FM~ odzyskuje pełny sygnał
  TEXT wizji, ~deemfaza~ osłabia wysokie częstotliwości podbite w nadajniku,
  TEXT a układ zwany clampem usuwa wolny sygnał rozproszenia energii.
  TEXT Dźwięk przychodzi na podnośnych FM nad pasmem wizji (6,5 - 7,02 - 7,2
  TEXT MHz i inne) - tuner ma regulację częstotliwości podnośnej fonii.
  TEXT Sygnał idzie do telewizora przez złącze wizji lub przez wbudowany
  TEXT ~modulator~ na wolny kanał UHF (np. 38). Tuner steruje też
  TEXT konwerterem (13/18 V, 22 kHz) i często obrotnicą anteny.
  END_OF_PAGE

page 8
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 14
  TEXT ~Ustawianie anteny i typowe kłopoty~
  TEXT
  TEXT 1. Ustaw azymut (kierunek, np. 170 st.) i elewację (kąt wzniesienia)
  TEXT    z tabeli dla swojej miejscowości; uwzględnij odchylenie czaszy
  TEXT    offsetowej (ok. 20-25 st.).
  TEXT 2. Obracaj antenę bardzo powoli, obserwując wskaźnik sygnału tunera.
  TEXT 3. Obróć konwerter wokół osi, by dobrać ~skos polaryzacji~.
  TEXT 4. Dokręć wszystko - wiatr o 1 stopień może zepsuć odbiór.
  TEXT
  TEXT Objawy: "rybki" na obrazie - za słaby sygnał (czasza, ustawienie,
  TEXT wilgoć w złączu F); brak wszystkich kanałów jednej polaryzacji -
  TEXT zła zmiana napięcia 13/18 V; brak zakresu górnego - brak tonu 22 kHz;
  TEXT zanik przy deszczu - za mały zapas sygnału.
  TEXT Kabel: koncentryczny 75 omów o małym tłumieniu dla 2 GHz.
  END_OF_PAGE
