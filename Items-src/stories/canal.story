Title: The Day the Waters Met
Picture: Five stone locks on a canal, a gray mule, Hannah's father at the lock gate, and the Seneca Chief on its way down.
Words: Lockport DeWitt
// Story 19 of 30: history. Twenty-four errors, two of them inside others;
// the Beginning version leaves out the content errors, were / where, the
// comma splice, the outer error around the past form, the quotation marks,
// the -tion ending and the capital that does not belong.

In the autumn of 1825 twelve-year-old Hannah Brooks lived in a stone house
beside the canal at [lockport, new york -> Lockport, New York | 1.4], [were ->
where | 4.8 | not at Beginning] her father tended the locks. For eight years
she had watched crews of workers blast a path through solid rock with
gunpowder. Now the great canal was finished, and it stretched 363 miles
[accross -> across | 6.4] the state, from the Hudson River at Albany to Lake
Erie at Buffalo. At Lockport it climbed a steep ridge by means of five
enormous stone locks, set one above the other like the steps of a giant
staircase.

Many people had laughed at the project when it began. They called it
[Clinton's Ditch, -> "Clinton's Ditch," | 5.11 | not at Beginning] after
[governor DeWitt Clinton -> Governor DeWitt Clinton | 1.3], who had promised
that the canal would make New York the richest state in the nation. Hannah's
grandfather, who [had [fighted -> fought | 3x.1] in the revolutionary war ->
had ^ in the Revolutionary War | 1.10 | not at Beginning], had been one of the
loudest doubters. "Nobody can dig a [river." he -> river," he | 5.12] had
grumbled.

On the morning of October 26 a [bote -> boat | 6.6] called the Seneca Chief
set out from Buffalo, carrying the governor and two wooden [barrel -> barrels
| 3.5] of water from Lake Erie. To announce the opening, the state had placed
[cannon's -> cannons | 5.10] along the entire length of the canal and down the
Hudson River, and each one [were -> was | 3.2] close enough to hear the next.
When the first cannon fired in Buffalo, the second [answered, then ->
answered. Then | 5.1 | not at Beginning] the third fired, and then the fourth,
until the sound had rolled all the way [too -> to | 4.2] New York City.
Hannah's father [times -> timed | 3.1] the salute with his pocket watch. He
later learned that the booming had traveled more than five hundred miles in
less than an hour and a half.

That afternoon Hannah waited on the towpath with Sal, the family's [brown ->
gray | 2.2] [Mule -> mule | 1.11 | not at Beginning]. When the Seneca Chief
finally appeared, decorated with flags and pulled by a team of horses, the
[hole -> whole | 4.7] town crowded along the banks. [Her uncle -> Her father |
2.4] opened and closed the heavy wooden gates, and the boat sank [slow ->
slowly | 3.7] from one level to the next through all [seven -> five | 2.1]
locks. On the deck the governor raised his hat to the cheering crowd. Hannah
had expected someone grand and stern. Instead he looked tired and cheerful, like a
farmer after a good harvest.

The Seneca Chief reached New York Harbor nine days later, on [October 30 ->
November 4 | 2.6]. In a [celebrasion -> celebration | 6.10 | not at Beginning]
that newspapers called the "Wedding of the Waters," Governor Clinton poured
the water from Lake Erie into the Atlantic Ocean. A journey that had once
taken weeks by wagon now took a few days by boat. The cost of shipping a ton
of flour from Buffalo to New York City fell from about one hundred dollars to
only ten.

That winter Hannah's grandfather, who had [always trusted -> never trusted |
2.7] the canal, finally admitted that he had been wrong. "I suppose a man can dig a
river after all," he said, "if he is stubborn enough."
