Title: Students Open a Tunnel for Turtles
Picture: Turtles walk along a low green fence into a tunnel under the road, beside a sign with the opening date.
Words: Lakeshore Liu
// Story 17 of 30: a news report. Twenty-one errors, one of them inside
// another; the Beginning version leaves out the content errors, teach /
// learn, the apostrophe in a plain plural, the word beginning, the word
// written twice, the pronoun that does not fit and the outer comma errors.

[Willow Bend Wisconsin -> Willow Bend, Wisconsin | 5.6 | not at Beginning]
(May 12, 2026) For as long as anyone in this small lakeside town can remember,
spring has been a dangerous season for painted turtles. Every May hundreds of
them leave Mirror Lake and crawl across Lakeshore Road. They lay their eggs in
the sandy field on the other side. Last year volunteers counted [more then ->
more than | 4.4] forty turtles that had been struck by cars.

Thanks to a group of seventh graders from [willow bend middle
school -> Willow Bend Middle School | 1.4], the turtles have a safer route this
spring. In
the three weeks since it opened on [May 1 -> April 20 | 2.6], a narrow tunnel
under the road has carried 112 turtles safely from the lake to the field. On
opening day [meny -> many | 6.1] people gathered beside the road and cheered
as the first turtle disappeared into the entrance.

The project began last fall. It started in Dr. Anita Bose's [Science ->
science | 1.9] class. Students spent two months studying maps, measuring
traffic, and watching videos of turtle crossings in other states. "At first
everyone said it was [unpossible -> impossible | 6.9 | not at Beginning],"
said Grace Liu, the twelve-year-old who first suggested the idea. "We didn't
have [no money -> any money | 3.8], and none of us had ever built anything
bigger than a birdhouse."

The class wrote letters to the [county highway department -> County Highway
Department | 1.10]. The department agreed to donate a concrete pipe and to dig
the trench during the winter break. Meanwhile Dr. Bose [learned -> taught |
4.10 | not at Beginning] the students how to build scale models, and they
tested several designs with turtles borrowed from a nature center. Along both
sides of the road the class installed a [tall -> low | 2.3] plastic fence,
only about a foot high, that guides the animals toward the tunnel. The turtles
cannot climb smooth plastic, so they simply follow the fence until they reach
the opening.

Every morning students take turns counting the animals at both ends of the
tunnel. Each turtle is measured and photographed. Then it continues on [their
-> its | 3.4 | not at Beginning] way. Volunteers have also spotted three
snapping [turtle's -> turtles | 5.10 | not at Beginning], a family of
ducklings, and one very confused muskrat.

"[Honestly I -> Honestly, I | 5.4 | not at Beginning] didn't expect it to work this well," admitted Carl Jensen, the
county engineer who supervised the digging. "[These kids they did -> These
kids did | 3.11 | not at Beginning] their homework. [Two hundred -> More than
a hundred | 2.1] turtles in three weeks is a remarkable result."

Next spring the students plan to add a second [tunel -> tunnel | 6.4] near the
boat landing, where turtles also cross. They are also [makeing -> making |
6x.2] a short film about the project, which they hope to show at the state
science fair in June.

"[We can't save every [turtel -> turtle | 6.10]" Grace -> We can't save every
^," Grace | 5.12 | not at Beginning] said. "But [were -> we're | 5.8] saving a
lot of them, and that's a good start."
