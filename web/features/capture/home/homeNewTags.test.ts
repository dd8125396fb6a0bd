import { describe, expect, it } from 'vitest'
import { appI18n } from '@/core/i18n/appI18n'
import { buildPreviewRows } from './homePreview'
import { tagListSettings, tagsToLearn } from './homeNewTags'

const t = (key: string, params?: Record<string, unknown>) => appI18n.global.t(key, params ?? {})

describe('tagsToLearn', () => {
  const rows = buildPreviewRows('09:00-10:00 写周报 #工作/周报 #写作 #学习/英语', '2026-03-10', ['工作'], t, 'Asia/Shanghai')

  it('adds new tags and paths, with the root of a path whose root is unknown', () => {
    expect(tagsToLearn(rows, ['工作'], ['工作'])).toEqual(['写作', '学习', '学习/英语', '工作/周报'])
  })

  it('skips what the account already keeps', () => {
    expect(tagsToLearn(rows, ['工作'], ['工作', '写作', '学习'])).toEqual(['学习/英语', '工作/周报'])
  })

  it('treats a root the registry holds only as the start of a path as known', () => {
    const more = buildPreviewRows('09:00-10:00 听力 #学习/听力', '2026-03-10', ['学习/英语'], t, 'Asia/Shanghai')
    expect(tagsToLearn(more, ['学习/英语'], [])).toEqual(['学习/听力'])
  })
})

describe('tagListSettings', () => {
  it('sends the older switches at their values, with their defaults where none is set', () => {
    expect(tagListSettings({ reminder: true }, ['a'])).toEqual({
      customTags: ['a'], darkMode: false, autoSave: true, reminder: true, reminderInterval: 60,
    })
  })
})
