// Imported for its effect by every module that shows these texts: the planning pages' texts load with them,
// not with the entry that the sign-in page loads. The list matches the exclusions in
// web/core/i18n/sourceLocaleFiles.ts.
import { addPageNamespaces } from '@/core/i18n/appI18n'
import type { MessageTree } from '@/core/i18n/messageTree'

addPageNamespaces(
  import.meta.glob<MessageTree>(
    ['@/locales/*/inboxPage.ts', '@/locales/*/completedTasksPage.ts', '@/locales/*/todoHistoryPage.ts', '@/locales/*/todoCalendarPage.ts'],
    { eager: true, import: 'default' },
  ),
)
