import { siteFacts } from '@/features/auth/siteFacts'

export interface ContactItem {
  key: 'email' | 'wechat'
  value: string
  link?: string
}

/** The support contacts, from the site's build settings. */
export function supportContactItems(facts: Pick<typeof siteFacts, 'email' | 'wechat'> = siteFacts): ContactItem[] {
  return [
    { key: 'email', value: facts.email, link: `mailto:${facts.email}` },
    { key: 'wechat', value: facts.wechat },
  ]
}
