// The console's outreach tabs: their state lives with the console, and the tab opener loads them by
// its table (feedback, announcements and e-mail once; token use and achievements while empty).
import type { AdminFetcher } from '../adminFetch'
import type { LoadRule } from '../console/tabOpener'
import { useAchievements } from './useAchievements'
import { useAnnouncementDesk } from './useAnnouncementDesk'
import { useEmailBlast } from './useEmailBlast'
import { useFeedbackDesk } from './useFeedbackDesk'
import { useTokenUsage } from './useTokenUsage'

export const OUTREACH_TABS = ['feedback', 'notifications', 'community-review', 'email-blast', 'pat-users', 'growth'] as const

export function useOutreachTabs(options: { fetcher: AdminFetcher; loaded: Record<string, boolean>; loadFeedbackStats: () => Promise<void> }) {
  const feedback = useFeedbackDesk(options.loadFeedbackStats)
  // The flag is cleared after every save, so the next opening reloads the list.
  const announcements = useAnnouncementDesk({ reloaded: () => { options.loaded.notifications = false } })
  const email = useEmailBlast(options.fetcher)
  const tokens = useTokenUsage(options.fetcher)
  const achievements = useAchievements(options.fetcher)

  const rules: Record<string, LoadRule> = {
    feedback: { when: 'once', load: feedback.open },
    notifications: { when: 'once', load: announcements.load },
    'email-blast': { when: 'once', load: email.load },
    'pat-users': { when: 'while-empty', load: tokens.open, isEmpty: () => tokens.stats === null },
    growth: { when: 'while-empty', load: achievements.open, isEmpty: () => achievements.stats === null },
  }

  return { feedback, announcements, email, tokens, achievements, rules, owns: (tab: string) => (OUTREACH_TABS as readonly string[]).includes(tab) }
}

export type OutreachTabs = ReturnType<typeof useOutreachTabs>
