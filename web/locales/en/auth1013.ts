export default {
  updates: 'Release notes',
  steps: 'Sign-up steps',
  email: 'Email',
  verifyLink: 'Verify email',
  account: 'Set up account',
  now: 'Now',
  createTitle: 'Create your Velquora',
  emailHint: 'We will send a verification email to your inbox.',
}
