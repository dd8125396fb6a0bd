// Imported for its effect by every module that shows these texts: they load with the todo views, not with the
// entry that the sign-in page loads. The list matches the exclusions in web/core/i18n/sourceLocaleFiles.ts.
import { addPageNamespaces } from '@/core/i18n/appI18n'
import type { MessageTree } from '@/core/i18n/messageTree'

addPageNamespaces(
  import.meta.glob<MessageTree>(
    [
      '@/locales/*/todo1013.ts',
      '@/locales/*/todo.ts',
      '@/locales/*/todoModal.ts',
      '@/locales/*/taskDetailPanel.ts',
      '@/locales/*/tagRanking.ts',
    ],
    { eager: true, import: 'default' },
  ),
)
