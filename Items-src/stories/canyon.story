Title: Three Days in Sandhollow Canyon
Picture: Window Arch in a canyon, two orange tents on a ledge, and three bighorn sheep on the cliff.
Words: Sandhollow Ines Ines's Marisol
// Story 24 of 30: a travel journal. Nineteen errors; the Beginning version leaves
// out the content errors, the capital of the spoken words, its / it's, the
// helper form used alone, the sound left out, the season's capital, rise /
// raise, the semicolon and the comma after the interrupting part.

June 9

Our family arrived at the start of the trail in southern [utah -> Utah | 1.4]
just after sunrise, when the cliffs above the parking lot were glowing orange
and the air still felt cool. My aunt Marisol, who has guided hikers through
these canyons for twelve [years checked -> years, checked | 5.15 | not at
Beginning] our packs one by one and removed
anything that she decided we [did'nt -> didn't | 5.8] really need, including
my brother's second pair of shoes. "[every -> Every | 1.7 | not at Beginning]
extra pound feels like ten by the afternoon," she warned us.

For the first four miles the [trale -> trail | 6.6] followed a dry streambed
between walls of red sandstone that rose higher with every turn. My younger
cousin Ines spotted a lizard and [shouts -> shouted | 3.1] so loudly that it
vanished under a rock before anyone else could see it. By evening we had
reached the campsite beneath Window Arch, a huge curved opening in the rock
that frames the sky like a picture. We pitched our two orange tents on a flat
ledge and cooked noodles on a tiny stove as the first stars appeared.

June 10

I woke before everyone else and watched the sun [raise -> rise | 4.12 | not at
Beginning] slowly through the arch,
turning the sandstone from purple to gold. The silence in the canyon was so
complete and so unfamiliar that I could hear a raven's wings beating above me.
Aunt Marisol says that the arch took hundreds of thousands of years to form,
as wind and water slowly wore away the softer rock beneath its surface.

After breakfast we hiked to a narrow slot canyon, where the walls came so
close together that I could touch both sides at once. The air inside was dim
and cool, and the sandstone had been carved into smooth waves by centuries of
flash floods. [Aunt Marisol explained that a storm many miles away can send a
wall of water through a slot canyon without warning. | 0] That is why she
checks the weather report every morning and why we [never go nowhere -> never
go anywhere | 3.8] near a slot canyon when clouds are building.

In the afternoon we [seen -> saw | 3x.3 | not at Beginning] three bighorn
sheep picking their way across a cliff so steep that it looked impossible to
climb. They moved [easyly -> easily | 6x.3] from one tiny ledge to another,
while we watched through binoculars and held our breath. My brother counted
[four -> three | 2.1] of them before they disappeared over the rim.

June 11

Our last day began with an unexpected problem. During the night a family of
ravens had torn open the food bag that my brother had forgotten to hang, and
most of our granola [bar's -> bars | 5.10] were [gone, however the -> gone;
however, the | 5.13 | not at Beginning] oatmeal was safe. It was a mistake that he
will never make again. Aunt Marisol simply laughed, handed out the last of the
oatmeal, and reminded us that the desert has [it's -> its | 5.9 | not at
Beginning] own rules. We rolled up the two [blue -> orange | 2.2] tents and
started back soon afterward.

The hike out was [hotter then -> hotter than | 4.4] the hike in, and by noon
the temperature had climbed to 98 degrees. We walked slowly, rested in every
patch of shade, and drank water every fifteen minutes.

[When we finally reached the car I -> When we finally reached the car, I |
5.4] turned around for one last look. From the parking lot the canyon looked
small and quiet, as if nothing inside it had ever moved. I know better now,
and I have already asked Aunt Marisol if we can come back next [Spring ->
spring | 1.5 | not at Beginning], when the cactus flowers bloom and the
[temprature -> temperature | 6.7 | not at Beginning] is kinder. She said yes,
as long as my brother hangs the food bag.
