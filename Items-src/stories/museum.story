Title: A Visitor's Guide to the Hall of Ancient Seas
Picture: A floor plan: Room 1 left of the entrance, Room 4 right of it, and Room 3 far right with the forty-foot skeleton.
Words: Whitcomb Gus Tullimore
// Story 30 of 30: a museum guide, the hardest. Twenty errors; the
// Beginning version leaves out the content errors, the place's comma, the
// sentence without its verb, the helper form after had, the club's name, the
// quotation marks, the consonant sound and the opening part without its doer.

Welcome to the Hall of Ancient Seas, the newest exhibition of the Whitcomb
Museum of Natural History in [Tullimore Minnesota -> Tullimore, Minnesota |
5.6 | not at Beginning]. Four hundred million years ago, long before the first
dinosaurs appeared, the land beneath this building was covered by a warm,
shallow ocean. The four rooms of this hall will take you on an extraordinary
journey through that vanished world, and this guide, together with the floor
plan beside it, will help you find your way.

Begin in Room 1, just to the left of the entrance, where the oldest [fosil ->
fossil | 6.4] in our collection is displayed. It is a trilobite, a small
armored creature that crawled along the sea floor and looked a little like a
modern horseshoe crab. Look closely at [it's -> its | 5.9] eyes, which were
made of hundreds of tiny crystals. Crawling slowly over the mud, [the eyes
of a trilobite could watch -> a trilobite could watch | 3.14 | not at
Beginning] for danger in every direction. Trilobites were so successful that they
survived for nearly three hundred million years, and more than twenty thousand
kinds have been discovered.

Room 2, directly behind Room 1, is home to the sea scorpions. The largest of
them, shown in the painting on the far wall, grew to the size of a grown man
and hunted with [a -> an | 4.5] enormous pair of spiny claws. [The glass case
beside the painting with a real claw from one of these animals. -> The glass
case beside the painting holds a real claw from one of these animals. | 3.10 |
not at Beginning] Scientists believe that sea scorpions [must of -> must have
| 4.6] been the fiercest hunters of their time, although some of the smaller
kinds were no longer than your hand.

Room 3, in the far right corner of the hall, is the tallest room in the
museum. Hanging [over head -> overhead | 6.8] is the [Skeleton -> skeleton |
1.11] of a plesiosaur, a marine reptile with a long, flexible neck, a small
head, and four flippers shaped like paddles. It measures forty feet from its
nose to the tip of its tail, and the museum's guides have nicknamed it [Old
Gus. -> "Old Gus." | 5.11 | not at Beginning] Its bones were found in 1987 on
a farm in the northern part of the state, in a field where the farmer's cows
had [drank -> drunk | 3x.2 | not at Beginning] from a pond above the fossil
bed for years. The plesiosaur used [their -> its | 3.4] flippers to fly
through the water the way a penguin does, and it snapped up fish with its
[enormous -> small | 2.3] head at the end of that long neck. Standing beneath
the [sixty -> forty | 2.1]-foot skeleton, most visitors find it hard to
believe that such a creature ever existed.

Finally, walk back past the entrance to Room 4, [on the left -> on the right |
2.5] side of the hall, where the sea is still alive. In the touch tank you can
gently hold the living relatives of ancient sea creatures: horseshoe [crabs
sea stars and snails -> crabs, sea stars, and snails | 5.2]. Please wash your
hands thoroughly before and afterward, and remember that no visitor may
[touches -> touch | 3.9] the model of the giant [skwid -> squid | 6.5 | not at
Beginning] that hangs above the tank, however tempting it may be.

Members of the [ocean explorers club -> Ocean Explorers Club | 1.10 | not at
Beginning] lead free tours of the hall every [saturday -> Saturday | 1.5] at
ten and two o'clock. [Their stories about the remarkable animals of the
ancient seas make the bones and shells in these rooms feel surprisingly close
to life. | 0]
