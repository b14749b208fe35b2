Title: What Melts Ice Fastest? A Science Fair Report
Picture: Three white plates, a bar graph of 9, 15 and 22 minutes, and a thermometer at 70.
Words: Kenji Tanaka Dario Oakridge Ruiz
// Story 26 of 30: a science report. Twenty errors; the Beginning version leaves
// out the content errors (a time, a name, a month), the place's comma, the
// sentence without its verb, the word beginning, advice / advise and sit / set.

Every winter the sidewalks are covered with ice outside Oakridge Middle School
in [Dayton Ohio -> Dayton, Ohio | 5.6 | not at Beginning], and every winter
the custodians spread salt on them to keep students from slipping. My partner
Dario Ruiz and I wanted to know whether salt really works better than other
things that people sprinkle on ice, so we designed an experiment for the
seventh-grade science fair in [february -> February | 1.5].

Our question was simple: which melts ice fastest, table salt, sugar, or
nothing at all? We predicted that salt would work best, because our [Science
-> science | 1.9] teacher had [learned -> taught | 4.10] us that salt lowers
the temperature at which water freezes. We also suspected that sugar would help
a little, since it dissolves in water too, although probably not as
effectively as salt.

We used three identical white plates, three ice cubes of the same size from
the same tray, a kitchen scale, a [stopwatch and a -> stopwatch, and a | 5.2]
thermometer. First, we measured the temperature of the room, which remained at
70 degrees during the whole experiment. Dario then weighed out one teaspoon of
salt and one teaspoon of sugar, and I [droped -> dropped | 6x.1] one ice cube
onto the center of each plate. At exactly the same moment we sprinkled the
salt over the first cube and the sugar over the second. [The third plate, with
nothing on it at all. -> The third plate had nothing on it at all. | 3.10 |
not at Beginning]

Every minute Dario inspected the cubes and called out what he observed, while I
recorded it in our notebook. After the first few minutes the salted cube was
already surrounded by a puddle of water, and [it's -> its | 5.9] edges had
turned soft and round. The sugared cube melted more slowly, and the plain cube
[does not -> did not | 3.1] seem to change much at all.

Our results are shown in the bar graph, which we displayed on a poster beside
our experiment. The salted cube melted completely in [twelve -> nine | 2.1]
minutes, the sugared cube in fifteen, and the plain cube in twenty-two. Salt
was clearly the [faster -> fastest | 3.6] of the three. We repeated the whole
experiment twice more with new cubes, and the times changed by less than a
minute each time. Our stopwatch may have been a little [unprecise -> imprecise
| 6.9 | not at Beginning], but not by enough to change the results.

We learned that salt works because it dissolves in the thin layer of water on
the surface of the ice, and salty water must be much colder [then -> than |
4.4] plain water before it can freeze. Sugar does the same thing, but far less
strongly, because a teaspoon of sugar breaks into fewer pieces in water than a
teaspoon of salt. [We were surprised that the difference between the two was
so large. | 0]

One part of our experiment did not go as planned. [Kenji -> Dario | 2.4]
sneezed while he was weighing the sugar and had to start over, so the sugared
cube [set -> sat | 4.12 | not at Beginning] on its plate for almost a minute before we added the sugar. Next time
we would prepare everything before taking the ice out of the freezer. We would
also test other things, like sand and baking soda, and [there -> their | 4.1]
effects on colder ice.

Our [advise -> advice | 4.8 | not at Beginning] to anyone who wants to keep a
sidewalk safe is to use salt, but not too much of it. Salt that washes off a
sidewalk [damage -> damages | 3.12] plants and the paws of dogs, so a little
goes a long way. When the custodians saw our bar [graf -> graph | 6.5] at the
fair in [October -> February | 2.6], they asked for a copy to hang in the
supply room.
