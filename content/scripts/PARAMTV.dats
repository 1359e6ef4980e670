# PARAMETRY TV: the standard's parameters - 625 lines, 50 fields, 25 frames, 15625 Hz,
# the line's timing, the channel, the vision/sound spacing, the OIRT and CCIR norms.

section 1
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 14
  TEXT ~PARAMETRY TELEWIZJI~ - liczby, które muszą się zgadzać
  TEXT
  TEXT Nadajnik i odbiornik muszą pracować według tej samej ~normy~:
  TEXT tak samo dzielić obraz na linie, tak samo szybko je rysować
  TEXT i tak samo rozmieszczać sygnały w kanale. W Europie obowiązuje
  TEXT wybieranie ~625 linii~ i ~50 półobrazów~ na sekundę.
  RECTANGLE 140, 130, 500, 400
  CALC_A 0
  REPEAT 18
    LINE 150, 140+%A*14, 490, 144+%A*14
    CALC_A %A+1
  END_REPEAT
  MOVE_PEN 150, 404
  TEXT proporcje obrazu 4:3 (szerokość do wysokości)
  END_OF_PAGE

page 2
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 14
  TEXT ~Linie, półobrazy i obrazy~
  TEXT
  TEXT   625 linii w obrazie        (576 niesie treść, reszta: powroty)
  TEXT   2 półobrazy na obraz       (~wybieranie międzyliniowe~)
  TEXT   312,5 linii w półobrazie
  TEXT   50 półobrazów na sekundę   (częstotliwość pola: 50 Hz)
  TEXT   25 obrazów na sekundę
  TEXT   625 x 25 = ~15625~ linii na sekundę (częstotliwość linii)
  TEXT   czas linii: 1 / 15625 Hz = 64 us
  TEXT
  TEXT Dlaczego półobrazy? 25 obrazów na sekundę wystarczy dla płynnego
  TEXT ruchu, ale ekran migotałby. Nadając najpierw linie nieparzyste,
  TEXT potem parzyste, ekran jest odświeżany 50 razy na sekundę, a pasmo
  TEXT sygnału pozostaje takie jak dla 25 obrazów.
  TEXT 50 Hz dobrano zgodnie z częstotliwością sieci: zakłócenia od sieci
  TEXT stoją wtedy w miejscu zamiast przesuwać się po obrazie.
  END_OF_PAGE

section 3
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 14
  TEXT ~Przebieg czasowy linii~ - 64 us
  MOVE_PEN 0, 0
  PICTURE PARLINIA.CGV
  MOVE_PEN 96, 219
  PLAIN_TEXT 12 us
  MOVE_PEN 130, 250
  TEXT 64 us
  MOVE_PEN 24, 280
  TEXT Linia: ~impuls synchronizacji~ 4,7 us, wygaszanie 12 us razem
  TEXT z nim, część czynna ok. 52 us. Poziomy: synchronizacja 0 V,
  TEXT wygaszanie i czerń 0,3 V, biel 1 V (sygnał 1 V na 75 omach).
  TEXT Wygaszanie pionowe trwa 25 linii w każdym półobrazie (1,6 ms);
  TEXT niesie impulsy wyrównawcze i impuls synchronizacji pionowej
  TEXT (2,5 linii), a w części linii także sygnały kontrolne.
  END_OF_PAGE

page 4
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 14
  TEXT ~Pasmo sygnału wizji~
  TEXT Ile herców potrzeba na 625 linii? Rachunek przybliżony:
  TEXT
  TEXT   punktów w linii przy tej samej ostrości w poziomie
  TEXT   co w pionie: 576 x 4/3 = 768
  TEXT   para punktów (czarny i biały) to jeden okres sygnału:
  TEXT   384 okresy w 52 us - czyli ok. 7,4 MHz
  TEXT
  TEXT W praktyce (współczynnik Kella ok. 0,7) wystarcza ok. ~6 MHz~
  TEXT w normie OIRT D/K i ~5 MHz~ w normie CCIR B/G. Węższe pasmo to
  TEXT mniej szczegółów w poziomie; pasmo pionowe wyznacza liczba linii.
  TEXT
  TEXT Nośna wizji jest modulowana amplitudowo, negatywnie: biel to
  TEXT najmniejsza moc, impulsy synchronizacji - największa. Zakłócenia
  TEXT dają wtedy ciemne, a nie białe plamki, a poziom impulsów służy
  TEXT do automatycznej regulacji wzmocnienia.
  END_OF_PAGE

section 5
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 14
  TEXT ~Kanał telewizyjny~ - widmo w kanale 8 MHz
  MOVE_PEN 20, 60
  PICTURE PARKANAL.CGV
  MOVE_PEN 44, 276
  TEXT 0
  MOVE_PEN 564, 276
  TEXT 8 MHz
  MOVE_PEN 240, 286
  TEXT 6,5 MHz
  MOVE_PEN 24, 320
  TEXT Dolną wstęgę obcina się prawie całą (~wstęga szczątkowa~), by kanał
  TEXT był wąski. Nośna fonii leży 6,5 MHz nad nośną wizji (OIRT) i jest
  TEXT modulowana ~FM~; podnośna koloru - 4,43 MHz nad nośną wizji.
  TEXT Odbiornik wydziela fonię jako różnicę nośnych, 6,5 MHz.
  END_OF_PAGE

page 6
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 14
  TEXT ~Normy OIRT i CCIR~
  RECTANGLE 20, 44, 620, 324
  LINE 300, 44, 300, 324
  LINE 460, 44, 460, 324
  CALC_A 1
  REPEAT 9
    LINE 20, 44+%A*28, 620, 44+%A*28
    CALC_A %A+1
  END_REPEAT
  MOVE_PEN 30, 52
  TEXT ~Parametr~
  TEXT
  TEXT liczba linii
  TEXT
  TEXT półobrazy na sekundę
  TEXT
  TEXT częstotliwość linii
  TEXT
  TEXT pasmo wizji
  TEXT
  TEXT odstęp wizja-fonia
  TEXT
  TEXT szerokość kanału VHF
  TEXT
  TEXT szerokość kanału UHF
  TEXT
  TEXT wstęga szczątkowa
  TEXT
  TEXT modulacja wizji / fonii
  MOVE_PEN 310, 52
  TEXT ~OIRT (D/K)~
  TEXT
  TEXT 625
  TEXT
  TEXT 50
  TEXT
  TEXT 15625 Hz
  TEXT
  TEXT 6 MHz
  TEXT
  TEXT 6,5 MHz
  TEXT
  TEXT 8 MHz
  TEXT
  TEXT 8 MHz
  TEXT
  TEXT 0,75 MHz
  TEXT
  TEXT AM neg. / FM
  MOVE_PEN 470, 52
  TEXT ~CCIR (B/G)~
  TEXT
  TEXT 625
  TEXT
  TEXT 50
  TEXT
  TEXT 15625 Hz
  TEXT
  TEXT 5 MHz
  TEXT
  TEXT 5,5 MHz
  TEXT
  TEXT 7 MHz
  TEXT
  TEXT 8 MHz
  TEXT
  TEXT 0,75 MHz
  TEXT
  TEXT AM neg. / FM
  MOVE_PEN 24, 336
  TEXT Polska i kraje Europy Wschodniej nadawały w normie OIRT, Europa
  TEXT Zachodnia w CCIR. Odbiornik na obie normy musi przełączać filtr
  TEXT fonii 5,5/6,5 MHz i mieć tablicę kanałów obu norm.
  END_OF_PAGE

section 7
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 14
  TEXT ~Zakresy i kanały~ (OIRT)
  TEXT
  TEXT   pasmo I      48,5 -  66 MHz    kanały 1 - 2
  TEXT   pasmo II     76   - 100 MHz    kanały 3 - 5
  TEXT   pasmo III   174   - 230 MHz    kanały 6 - 12
  TEXT   pasma IV/V  470   - 862 MHz    kanały 21 - 69
  TEXT
  TEXT Przykład: kanał 8 OIRT zajmuje 190-198 MHz; nośna wizji leży
  TEXT 1,25 MHz nad dolną granicą kanału, czyli 191,25 MHz, a nośna
  TEXT fonii 6,5 MHz wyżej - 197,75 MHz.
  TEXT Kanał UHF n: nośna wizji = 471,25 + 8 (n - 21) MHz.
  TEXT
  TEXT Wszystkie kanały odbiornik przemienia w głowicy na jedną
  TEXT ~częstotliwość pośrednią~: wizja 38 MHz, fonia 31,5 MHz (OIRT).
  TEXT Nośna fonii leży więc w p.cz. poniżej nośnej wizji - w głowicy
  TEXT widmo się odwraca, bo oscylator pracuje powyżej sygnału.
  END_OF_PAGE

page 8
  SET_FILE_COLOURS 0, 4
  RESET_PAGE
  CLEAR_PAGE
  MOVE_PEN 24, 14
  TEXT ~Podsumowanie: liczby do zapamiętania~
  TEXT
  TEXT   625 linii, 50 półobrazów, 25 obrazów na sekundę
  TEXT   15625 Hz - częstotliwość linii, 64 us - czas linii
  TEXT   52 us - część czynna, 4,7 us - impuls synchronizacji linii
  TEXT   1 V na 75 omach: 0,3 V synchronizacja, 0,7 V obraz
  TEXT   6 MHz (OIRT) lub 5 MHz (CCIR) - pasmo wizji
  TEXT   6,5 MHz (OIRT) lub 5,5 MHz (CCIR) - odstęp wizja-fonia
  TEXT   8 MHz - szerokość kanału (VHF w CCIR: 7 MHz)
  TEXT   4,43 MHz - podnośna koloru PAL
  TEXT   38 MHz - pośrednia wizji
  TEXT
  TEXT Odbiornik źle dopasowany do normy pokazuje obraz, ale bez dźwięku
  TEXT albo z silnym brzęczeniem: tor fonii czeka na inną różnicę nośnych.
  END_OF_PAGE
