Title: My Week at Camp Pinewood
Picture: A green canoe with the number seven by the dock, and a raccoon in a black mask taking a cookie.
// Story 14 of 30: a diary. Twenty errors, one inside another; the
// Beginning version leaves out the content errors and the harder forms
// (swum, I or me), the comma rules for dates, names and joined sentences,
// and the capital that does not belong.

[monday -> Monday | 1.5], July 8

Dear Diary, I am finally at Camp Pinewood! My cabin is called Bluebird, and I
share it with four other girls from three [diferent -> different | 6.4]
states. Our counselor, Jenna, taught us a silly song about a moose who [lose
-> loses | 3.2] his socks every time he sneezes. We sang it at dinner until
the whole table was laughing so hard that nobody could finish eating.

Tuesday, July 9

Today we took canoes out on the lake for the first time. Priya and I got the
[red -> green | 2.2] canoe with a big number seven painted on its side. We
paddled in circles for ten minutes before we [figure -> figured | 3.1] out how
to steer. By the end of the lesson, however, [us -> we | 3.3 | not at
Beginning] were the [most fastest -> fastest | 3.6] team in the whole group.

Wednesday, July 10

I was nervous about the swimming test, because I [had never swam -> had never
swum | 3x.2 | not at Beginning] in deep water before. I had to swim all the
way out to the floating dock and back without stopping. My arms ached terribly
by the end, but I passed! Now I am allowed to use the diving board whenever I
want.

[Thursday July 11 -> Thursday, July 11 | 5.6 | not at Beginning]

Something strange and mysterious happened on Tuesday night. We had left a bag
of marshmallows on the [porch and in the [mourning -> morning | 4.7] it ->
porch, and in the ^ it | 5.3 | not at Beginning] was gone. All that remained
were some tiny muddy footprints and a torn wrapper. Jenna said the thief was
probably a [Raccoon -> raccoon | 1.11 | not at Beginning], so last night we
set up a trap with a [flashlight a -> flashlight, a | 5.2] [camra -> camera |
6.7], and a cookie on a string. At midnight the cookie started to move. We
switched on the flashlight and saw a [skunk -> raccoon | 2.8] with a black
mask, staring right back at us. It grabbed the cookie and waddled calmly away
into the woods, as if it visited our cabin every night.

Friday, July 12

Tonight was our last campfire. We roasted marshmallows (a new bag, kept safely
inside) and told [storys -> stories | 6x.3] until the fire burned low. Jenna
asked everyone to describe a favorite moment, and I chose the raccoon, of
course.

I can't believe the week is already over. [Its -> It's | 5.9] been the best
[seven -> five | 2.1] days of my summer, and I am already counting the months
until next July. Priya and I have promised to write to each other every [weak
-> week | 4.7].

"See you next [year Bluebird -> year, Bluebird | 5.5 | not at Beginning]!" I
shouted as the bus pulled away.
