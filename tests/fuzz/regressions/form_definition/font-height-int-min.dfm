object F: TForm
  Font.Height = -2147483648
  object L: TLabel
    Caption = 'Hello world'
  end
end
