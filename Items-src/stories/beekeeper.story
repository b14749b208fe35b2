Title: Ten Minutes with the Beekeeper of Linden Street
Picture: Five beehives, four white and one yellow, the beekeeper in his veil, and a cat on the back steps.
Words: Anselm Dube Priya Natarajan Dube's Linden
// Story 20 of 30: an interview for a school newspaper. Nineteen errors; the
// Beginning version leaves out the content errors, the helper form after
// have, the pet's name, fewer / less, the double letter, the one word
// written as two and the comma after the interrupting part.

Most of the people who live on Linden Street have noticed the five wooden
beehives, four white and one yellow, behind the old stone house at the corner,
but few of them know the man who keeps them. Anselm Dube, a retired science
[teacher has -> teacher, has | 5.15 | not at Beginning] raised honeybees for nearly thirty years and founded the [busy
bee garden club -> Busy Bee Garden Club | 1.10]. Last week I visited his
backyard with a notebook and a borrowed microphone to find out what it takes
to care for a colony of honeybees.

Priya: How did you first become interested in bees, and who taught you to take
care of them?

Anselm Dube: When I was about your age, my grandfather kept two [hive -> hives
| 3.5] at the edge of his orchard. He let me help him open them on warm
afternoons, and I still remember the sweet, heavy smell of wax and honey that
rose out of the wooden boxes whenever he lifted a lid. After that summer [i ->
I | 1.6] never stopped wondering how thousands of insects could work together
without a single one of them being in charge.

Priya: Isn't the queen in charge of everything that happens inside the hive?

Anselm Dube: That is what most people believe, but the queen's real job is to
lay eggs, as many as two thousand in a single day. Like every other insect, a
worker bee has [eight -> six | 2.10] legs, and it carries pollen home in tiny
baskets on the two at the back. The important decisions are made by the
thousands of female workers: some of them clean the hive, some feed the young,
and a few stand [gaurd -> guard | 6.1] at the entrance to keep out wasps
and robbers from other colonies. When a bee finds a good patch of flowers, it
returns and performs a little dance that tells its sisters which way to fly.

Priya: Do you ever get stung when you open the hives to inspect the colonies
and collect the honey?

Anselm Dube: Of course, although I get stung much less often than you might
imagine, and usually only when I am careless or impatient. I have [took ->
taken | 3x.2 | not at Beginning] care of bees for so long that I know how to
move slowly and calmly around them. A frightened bee is far more likely to
sting [then -> than | 4.4] a calm one. That is why I always wear my veil and use a
little smoke, which keeps the colony quiet. Even so, a bee will sting [their
-> its | 3.4] enemy only when it must, because a honeybee dies after it
stings.

Priya: Why are there [less -> fewer | 4.9 | not at Beginning] bees in our
neighborhoods today than there were when you were growing up?

Anselm Dube: There are many reasons, and scientists are still studying most of
them. Farmers and gardeners use chemicals that harm them, and many of the
wildflowers that bees depend on have been replaced by lawns and parking lots.
Bees make their honey from the nectar of flowers, so a town without flowers is
a town without bees. That is why our club plants a new flower
garden in a different schoolyard every spring.

Priya: What is the hardest part of keeping bees healthy from one year to the
next?

Anselm Dube: Winter worries me the most, because bees cannot fly in the cold.
The whole colony [form -> forms | 3.2] a tight ball around the queen and
shivers to keep her warm until spring. I lost one of my [six -> five | 2.1]
colonies last winter during a terrible ice storm that lasted for three days.
My cat, [juniper -> Juniper | 1.2 | not at Beginning], sat beside me on the
back steps while I scraped the [botom -> bottom | 6.4 | not at Beginning] of
the empty hive clean, and I caught a wild swarm in May to take its place.

Priya: How much honey does a single hive produce in a year, and what do you do
with all of it?

Anselm Dube: In a good year each hive gives me about five gallons of honey.
That is [atleast -> at least | 6.8 | not at Beginning] twice as much as the
colony needs to survive the winter, so I share the rest with my neighbors. The
bees in the [red -> yellow | 2.2] hive always produce the darkest and most
flavorful honey, although nobody, including me, has ever discovered why. Bees
are gentle [creatures but -> creatures, but | 5.3] they are also very good at
keeping their secrets.

Priya: Thank you for your time. I loved seeing the hives.

Anselm Dube: [You're welcome Priya -> You're welcome, Priya | 5.5]. Come back
in July, when the summer honey is ready, and I promise that you [wont -> won't
| 5.8] leave without a jar of honey.
